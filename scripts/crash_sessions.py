"""The sessions of scripts/crash-test: headless scripts that play the game as a person would, drawn
at random from what the profile holds at the session's start, so that every line fits the screen
it meets. A session follows the screens through a small model: which screen shows, the level and
the pairs left on its board, lower bounds of the coins and boosters, the pets known to be owned.
Each step of a session ends with `dump`, a mark the runner counts to choose its kill moment."""

NORMAL_BOARDS = [(8, 7), (8, 8), (9, 8), (10, 8)]  # levels 1-4, border ring included
NORMAL_BOARD_LATER = (11, 8)
HARD_BOARD = (15, 10)
GUIDED_PAIRS = 10  # the guided tutorial game's 7 x 6 board
COINS_PER_LEVEL = 50
REWARD_EVERY = 5
RATING_LEVEL = 5
BOOSTER_KEYS = {"hint": "SEARCH_NUM", "shuffle": "SHUFFE_NUM", "undo": "REVERT_NUM"}
BOOSTER_DEFAULTS = {"hint": 5, "shuffle": 10, "undo": 5}
EXTRA_TIME_PER_LEVEL = 3
# Seconds of game time: a pair found and tapped at most (tappair's patience), a level's budget
# before the script wins it (well inside the shortest level time, 90 s), a wait that outlasts
# every level's time, the video's length and the wheel's turn with its pause.
PAIR_AT_MOST = 5.0
PAIR_TYPICAL = 0.6
LEVEL_BUDGET = 45.0
OUTLAST_LEVEL = 400
VIDEO = 5.0
VIDEO_LOAD = 1.5
COOLDOWN_PASSED = 610
# A board left without a pair reshuffles behind a 2 s notice, which refuses boosters, pause and
# exit: a press that must take effect waits it out.
SETTLED = 2.6
MODES = ("normal", "hard")


def pairs_of(mode, level):
    rows, cols = HARD_BOARD if mode == 1 else (
        NORMAL_BOARDS[level - 1] if level <= len(NORMAL_BOARDS) else NORMAL_BOARD_LATER)
    return (rows - 2) * (cols - 2) // 2


class Session:
    """One session's script, built step by step against the model of what the game shows."""

    def __init__(self, profile, rng, prices):
        self.rng = rng
        self.prices = prices
        self.lines = []
        self.marks = []  # one label per step, in order
        self.bound = 0.0  # game seconds the script can take at most, clock jumps included
        self.spins = []  # for each spin paid by its video: the mark (from 0) by which it drew
        self.kinds = []  # what the session covers, for the report
        self.level_save = [profile.level_save(0), profile.level_save(1)]
        self.coins = profile.coins  # at least: prizes may add
        self.owned = set(profile.owned)
        # A pet prize (kept from a spin cut short, or drawn here) owns a pet the script cannot
        # name, whose buy button then is gone.
        self.owned_known = profile.pending != "PetBonus"
        self.boosters = [{name: profile.booster(name, mode) for name in BOOSTER_KEYS}
                         for mode in (0, 1)]
        self.rated = profile.rated
        self.since_video = VIDEO_LOAD  # seconds since the last video closed
        self.mode = max(profile.save_mode, 0)
        self.screen = None
        # Whether the home screen offers Continue: every launch raises the flag, a loss lowers it.
        self.can_continue = False
        self.args = []

    # -- the script ------------------------------------------------------------------------
    def step(self, label, *commands):
        for command in commands:
            self.lines.append(command)
            word, _, rest = command.partition(" ")
            if word == "clock":  # a jump of the wall clock alone
                self.bound += float(rest)
                continue
            seconds = float(rest) if word == "wait" else PAIR_AT_MOST if word == "tappair" else (
                1 / 60)  # a press: one frame
            self.bound += seconds
            self.since_video += seconds
            if self.screen == "game" and word in ("wait", "tappair"):
                self.level_time += PAIR_TYPICAL if word == "tappair" else seconds
        self.lines.append("dump")
        self.marks.append(label)

    def text(self):
        return "\n".join(self.lines + ["quit"]) + "\n"

    def chance(self, p):
        return self.rng.random() < p

    # -- the game screen -------------------------------------------------------------------
    def launch(self, mode, level):
        """A game launched from the home screen, which saves it as one to continue."""
        self.enter_level(mode, level)
        self.can_continue = True

    def enter_level(self, mode, level):
        self.screen, self.mode, self.level = "game", mode, level
        self.pairs_left = pairs_of(mode, level)
        # A resumed game keeps its count; an extra-time press with none left does nothing.
        self.extra_time = EXTRA_TIME_PER_LEVEL
        self.level_time = 0.0
        self.may_undo = False
        self.revived = False

    def where(self):
        return f"{MODES[self.mode].capitalize()} level {self.level}"

    def booster(self, name):
        left = self.boosters[self.mode]
        if left[name] <= 0:  # an empty booster offers a video instead
            return
        left[name] -= 1  # at least: a hint already showing costs nothing
        wait = SETTLED if name == "undo" else 0.5  # so that its pair surely comes back
        self.step(f"{name} booster, {self.where()}", f"wait {wait}",
                  f"press {dict(hint='Hint', shuffle='Shuffle', undo='Undo')[name]}Button",
                  "wait 0.3")
        if name == "undo":
            self.pairs_left += 1
        self.may_undo = False

    def pair(self):
        self.step(f"pair ({self.pairs_left} left), {self.where()}", "tappair")
        self.pairs_left -= 1
        self.may_undo = self.pairs_left > 0
        roll = self.rng.random()
        if roll < 0.06 and self.may_undo:
            self.booster("undo")
        elif roll < 0.10:
            self.booster("hint")
        elif roll < 0.13 and self.pairs_left > 2:
            self.booster("shuffle")
        elif roll < 0.16 and self.extra_time > 0 and self.pairs_left > 0:
            self.extra_time -= 1
            self.step(f"time booster, {self.where()}", "wait 0.5", "press TimeButton", "wait 0.3")

    def some_pairs(self):
        for _ in range(self.rng.randint(1, max(1, self.pairs_left // 2))):
            if self.pairs_left > 1:
                self.pair()

    def win(self):
        while self.pairs_left > 0:
            self.pair()
        level, mode = self.level, self.mode
        self.step(f"win dialog, {self.where()}", "wait 3")
        if level >= self.level_save[mode]:
            self.coins += COINS_PER_LEVEL * level
        self.level_save[mode] = max(self.level_save[mode], level + 1)
        if level % REWARD_EVERY == 0:
            self.kinds.append("reward")
            self.step(f"reward drawn, {self.where()}", "press RewardButton", "wait 0.5")
            self.step(f"reward closed, {self.where()}", "press RewardButton", "wait 0.5")
        if level == RATING_LEVEL and not self.rated:
            self.step(f"rating later, {self.where()}", "press LaterButton", "wait 0.5")
        self.step(f"continue to level {level + 1}", "press ContinueButton", "wait 1.5")
        self.enter_level(mode, level + 1)

    def lose(self):
        self.step(f"time out, {self.where()}", f"wait {OUTLAST_LEVEL}")
        self.since_video = OUTLAST_LEVEL
        self.can_continue = False
        roll = self.rng.random()
        if roll < 0.35 and not self.revived:
            self.kinds.append("revive")
            self.step(f"revive video, {self.where()}", "press ReviveButton", f"wait {VIDEO + 0.3}")
            self.step(f"revived, {self.where()}", "press Close", "wait 1")
            self.since_video = 1
            self.can_continue = True
            self.revived, self.level_time = True, LEVEL_BUDGET  # a minute left: win it now
            self.may_undo = False
        elif roll < 0.75:
            self.kinds.append("replay")
            self.step(f"replay, {self.where()}", "press ReplayButton", "wait 1.5")
            self.enter_level(self.mode, self.level)
        else:
            self.step(f"home after the loss, {self.where()}", "press HomeButton", "wait 2.5")
            self.screen = "home"

    def pause(self):
        self.kinds.append("pause")
        self.step(f"pause, {self.where()}", f"wait {SETTLED}", "press PauseButton", "wait 0.5")
        if self.chance(0.7):
            self.step(f"resume, {self.where()}", "press ResumeButton", "wait 0.5")
        else:
            self.step(f"replay from pause, {self.where()}", "press ReplayButton", "wait 1.5")
            self.enter_level(self.mode, self.level)

    def exit_question(self):
        self.step(f"exit question, {self.where()}", f"wait {SETTLED}", "press ExitButton",
                  "wait 0.5")
        if self.chance(0.25):
            self.step(f"stay, {self.where()}", "press NoButton", "wait 0.5")
            return
        self.step("home", "press YesButton", "wait 2.5")
        self.screen = "home"

    def in_game(self):
        if self.level_time >= LEVEL_BUDGET:
            return self.win()
        choices = [(self.some_pairs, 2), (self.win, 4), (self.pause, 1), (self.exit_question, 2),
                   (self.lose, 0.6)]
        self.rng.choices([c for c, _ in choices], [w for _, w in choices])[0]()

    # -- the home screen -------------------------------------------------------------------
    def shop(self):
        self.kinds.append("shop")
        self.step("shop", "press PetButton", "wait 0.8")
        for _ in range(self.rng.randint(1, 4)):
            locked = [p for p in self.prices if p not in self.owned]
            affordable = [p for p in locked if self.prices[p] <= self.coins]
            if self.owned_known and affordable and self.chance(0.8):
                pet = self.rng.choice(affordable)
                self.coins -= self.prices[pet]
                self.owned.add(pet)
                self.step(f"buy {pet}", f"press BuyButton_{pet}", "wait 0.3")
            elif self.owned:
                pet = self.rng.choice(sorted(self.owned))
                self.step(f"use or withdraw {pet}", f"press UseButton_{pet}", "wait 0.3")
        self.step("shop closed", "press CloseButton", "wait 1")

    def wheel(self):
        self.kinds.append("wheel")
        # Past any cooldown, then the button's once-a-second check; the video loaded.
        wait = max(1.5, VIDEO_LOAD + 0.5 - self.since_video)
        self.step("wheel opened", f"clock +{COOLDOWN_PASSED}", f"wait {wait}", "press WheelButton",
                  "wait 0.8")
        roll = self.rng.random()
        if roll < 0.7:
            self.step("wheel video", "press SpinButton", f"wait {VIDEO + 0.5}")
            self.spins.append(len(self.marks) - 1)
            self.step("wheel turning", "press Close", "wait 2")
            self.step("wheel paid", "wait 5")
            self.owned_known = False
            self.since_video = 7
        elif roll < 0.85:
            self.step("wheel video cut short", "press SpinButton", "wait 2", "press Close",
                      "wait 0.5")
            self.since_video = 0.5
            self.step("wheel closed", "press CloseButton", "wait 0.5")
        else:
            self.step("wheel closed", "press CloseButton", "wait 0.5")

    def guided(self):
        self.kinds.append("guided")
        self.step("tutorial offer", "press TutorialButton", "wait 1")
        self.step("guided game", "press PlayTutorialButton", "wait 2.5")
        for left in range(GUIDED_PAIRS, 0, -1):
            self.step(f"guided pair ({left} left)", "tappair", "wait 0.6")
        self.step("guided game won", "wait 3")
        self.step("back to the game", "press NextButton", "wait 3")
        self.launch(0, self.level_save[0])  # its Next starts Normal, whatever was chosen

    def play_from_home(self):
        roll = self.rng.random()
        if roll < 0.3 and self.can_continue:
            self.step("continue", "press PlayButton", "wait 2.5")
            mode = self.mode
        else:
            mode = 1 if roll > 0.85 else 0
            self.step(f"new {MODES[mode]} game", f"press {('Normal', 'Hard')[mode]}Button",
                      "wait 2.5")
        self.launch(mode, self.level_save[mode])

    def at_home(self):
        choices = [(self.shop, 2), (self.wheel, 2.5), (self.guided, 0.4),
                   (self.play_from_home, 1.5)]
        self.rng.choices([c for c, _ in choices], [w for _, w in choices])[0]()


def first_run(session):
    """A new player: the tutorial's three staged boards, "Got it", then Normal level 1."""
    session.kinds.append("tutorial")
    session.step("tutorial", "wait 1")
    for stage in (1, 2, 3):
        session.step(f"tutorial board {stage}", "press Tile1", "press Tile2", "wait 5")
    session.step("tutorial done", "press GotItButton", "wait 2.5")
    session.launch(0, 1)


def build(profile, rng, prices):
    """A session drawn for this profile, its program arguments in `args`."""
    session = Session(profile, rng, prices)
    if not profile.has_demo:
        first_run(session)
    else:
        mode = 1 if rng.random() < 0.25 else 0
        session.args = ["--play", MODES[mode]]
        session.kinds.append(MODES[mode])
        level = profile.level(mode) if profile.has_save(mode) else profile.level_save(mode)
        session.launch(mode, max(level, 1))
        session.step(f"game loaded, {session.where()}", "wait 1")
        if rng.random() < 0.4:  # straight home, for the shop or the wheel
            session.exit_question()
    for _ in range(rng.randint(3, 9)):
        if session.screen == "game":
            session.in_game()
        else:
            session.at_home()
    return session
