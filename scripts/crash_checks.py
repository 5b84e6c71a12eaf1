"""What scripts/crash-test checks: the stored profile as the game keeps it in prefs.sqlite (read
without touching it), and whether a step from one stored profile to the next has a legal history:
first-win payouts, wheel prizes drawn and granted once, pets bought at their prices, a cooldown
restarted only by a granted prize."""

import calendar
import json
import shutil
import sqlite3
import tempfile
import time
from itertools import combinations
from pathlib import Path

import crash_sessions

ROOT = Path(__file__).resolve().parent.parent
DATA = ROOT / "content" / "data"
PRICES = {pet["id"]: pet["cost"]
          for pet in json.loads((DATA / "PetResource.json").read_text())["pets"]}
WHEEL = [prize for group in json.loads((DATA / "SpinerResource.json").read_text())
         ["spinerBonusGroups"] for prize in group["spinerBonus"]]
WHEEL_COINS = {prize["value"] for prize in WHEEL if prize["kind"] == "CoinBonus"}
WHEEL_HAS_PETS = any(prize["kind"] == "PetBonus" for prize in WHEEL)
START_COINS = 100
PENDING = "WHEEL_PENDING_PRIZE"
COOLDOWN = "FIRST_DAY_CDWHEEL_COUNT_DOWN"


# -- the store ---------------------------------------------------------------------------------
class Profile:
    """The stored profile, read from prefs.sqlite without touching it."""

    def __init__(self, prefs):
        self.prefs = prefs

    @staticmethod
    def read(folder):
        file = folder / "prefs.sqlite"
        if not file.exists():
            return Profile({})
        # A killed game leaves its write-ahead log for the next open to replay, which a read-only
        # connection cannot do: the log is replayed into a copy, read-only as far as the profile
        # goes. (The shared-memory index is left behind: SQLite rebuilds it from the log.)
        with tempfile.TemporaryDirectory() as scratch:
            copy = Path(scratch) / file.name
            for suffix in ("", "-wal"):
                if Path(f"{file}{suffix}").exists():
                    shutil.copyfile(f"{file}{suffix}", f"{copy}{suffix}")
            db = sqlite3.connect(copy)
            try:
                return Profile(dict(db.execute("SELECT key, value FROM prefs").fetchall()))
            except sqlite3.OperationalError as error:
                if "no such table" in str(error):  # killed before the store made its table
                    return Profile({})
                raise
            finally:
                db.close()

    def int(self, key, default):
        value = self.prefs.get(key, default)
        return value if isinstance(value, int) else default

    def level_save(self, mode):
        return max(self.int(f"LEVEL_SAVE{mode}", 1), 1)

    def level(self, mode):
        return self.int(f"LEVEL{mode}", 0)

    def has_save(self, mode):
        return self.int(f"HAS_SAVE{mode}", 0) == 1

    def booster(self, name, mode):
        return self.int(crash_sessions.BOOSTER_KEYS[name] + str(mode),
                        crash_sessions.BOOSTER_DEFAULTS[name])

    @property
    def coins(self):
        return self.int("COIN", START_COINS)

    @property
    def owned(self):
        return {pet for pet in PRICES if self.int(pet, 0) == 1}

    @property
    def pending(self):
        return self.prefs.get(PENDING)

    @property
    def cooldown(self):
        return self.prefs.get(COOLDOWN)

    @property
    def has_demo(self):
        return self.int("DEMO_KEY", 0) == 1

    @property
    def rated(self):
        return self.int("RATED_KEY", 0) == 1

    @property
    def save_mode(self):
        return self.int("SAVE_MODE", -1)

    def payouts(self):
        """Coins the first wins have paid: level n pays n x 50 once, in each way of playing."""
        return sum(crash_sessions.COINS_PER_LEVEL * (n - 1) * n // 2
                   for n in (self.level_save(0), self.level_save(1)))

    def summary(self):
        keys = sorted(k for k in self.prefs if not k.startswith(("PET_DATA", "TimeNormal")))
        return ", ".join(f"{k}={self.prefs[k]}" for k in keys) or "(empty)"


# -- instants ----------------------------------------------------------------------------------
def round_trip(seconds, offset):
    """The program's --clock form of a UTC instant shown at a zone offset in minutes."""
    local = time.gmtime(seconds + offset * 60)
    sign = "+" if offset >= 0 else "-"
    return (time.strftime("%Y-%m-%dT%H:%M:%S", local) +
            f".0000000{sign}{abs(offset) // 60:02d}:{abs(offset) % 60:02d}")


def utc_seconds(text):
    """The UTC instant of a stored round-trip text, in seconds (fractions kept)."""
    stamp, fraction = text[:19], text[20:27]
    sign = 1 if text[27] == "+" else -1
    offset = sign * (int(text[28:30]) * 60 + int(text[31:33]))
    local = calendar.timegm(time.strptime(stamp, "%Y-%m-%dT%H:%M:%S"))
    return local + int(fraction) / 1e7 - offset * 60


# -- the prizes --------------------------------------------------------------------------------
def prize_of(text):
    """("coins", n) or ("pet",) for a kept prize's text; None for one the wheel cannot draw."""
    if text == "PetBonus" and WHEEL_HAS_PETS:
        return ("pet",)
    if isinstance(text, str) and text.startswith("CoinBonus "):
        value = text[len("CoinBonus "):]
        if value.isdigit() and int(value) in WHEEL_COINS:
            return ("coins", int(value))
    return None


def explain(before, after, drawn, more, t_start):
    """How the store went from `before` to `after` in one step: {"value": what its prizes were
    worth, "grants": the prizes granted, "won": the pets won}, or {"fault": why no legal history
    explains it}. `drawn`: the prizes the step's spins drew, in order, as its dumps showed them (a
    spin granted has been seen drawn: its mark comes between the draw and the grant); `more`:
    whether a further spin may have drawn, unseen, before the kill."""
    kept, left = before.pending, after.pending
    new_pets = after.owned - before.owned
    # What the prizes must be worth, a won pet at its price.
    value = (after.coins - before.coins - (after.payouts() - before.payouts()) +
             sum(PRICES[pet] for pet in new_pets))
    cooldown_written = (after.cooldown is not None and after.cooldown != before.cooldown and
                        utc_seconds(after.cooldown) >= t_start - 1e-3)
    cooldown_made = (before.cooldown is None and after.cooldown is not None and
                     utc_seconds(after.cooldown) < t_start)  # a first one, already passed
    faults = []  # what rules out each history tried
    for grant_kept in ([False, True] if kept is not None else [False]):
        # How many of the draws seen were granted: all but one left kept, or all.
        if kept is not None and not grant_kept:
            # Still kept: no spin can have drawn over it.
            counts = [0] if not drawn and left == kept else []
        elif left is None:
            counts = [len(drawn)]
        else:
            counts = ([len(drawn) - 1] if drawn and drawn[-1] == left else []) + (
                [len(drawn)] if more else [])
        if not counts:
            faults.append(f"the kept prize {kept} {'granted' if grant_kept else 'kept'}, the "
                          f"draws {drawn} and the prize {left} kept after do not fit: one lost "
                          f"or replaced")
        for granted in counts:
            grants = ([kept] if grant_kept else []) + drawn[:granted]
            if grants and not cooldown_written:
                faults.append(f"{grants} granted without restarting the cooldown "
                              f"({before.cooldown} -> {after.cooldown})")
                continue
            if not grants and not (after.cooldown == before.cooldown or cooldown_made):
                faults.append(f"the cooldown restarted with no prize granted "
                              f"({before.cooldown} -> {after.cooldown})")
                continue
            prizes = [prize_of(text) for text in grants]
            if None in prizes:
                faults.append(f"{grants} granted: a prize the wheel cannot draw")
                continue
            coins = sum(p[1] for p in prizes if p[0] == "coins")
            pets = sum(1 for p in prizes if p[0] == "pet")
            # A pet prize finds nothing to win only once every pet is owned.
            won_counts = [pets] if len(after.owned) < len(PRICES) else range(pets + 1)
            for won_count in won_counts:
                for won in combinations(sorted(new_pets), won_count):
                    if coins + sum(PRICES[pet] for pet in won) == value:
                        return {"grants": grants, "won": list(won), "value": value}
            faults.append(f"coins {before.coins} -> {after.coins} with first-win payouts "
                          f"{after.payouts() - before.payouts()}, the pets "
                          f"{sorted(new_pets) or 'none'} gained and {grants or 'no prize'} "
                          f"granted: {value} coins of prizes where {coins} coins and {pets} "
                          f"pet(s) were won")
    return {"fault": "no history fits: " + "; or ".join(faults)}
