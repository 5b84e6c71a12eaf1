#!/usr/bin/env python3
"""The crash test's judge of one step, on hand-made stores: what a legal history of payouts,
prizes and purchases explains, and the faults it must not let through."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from crash_checks import COOLDOWN, PENDING, Profile, explain, round_trip  # noqa: E402

T = 1_767_225_600  # the step starts here
OLD = round_trip(T - 3600, 60)  # a cooldown started an hour before, written an hour east
MADE = round_trip(T - 600 + 1, 0)  # a first cooldown, written already passed
NEW = round_trip(T + 42, -300)  # a cooldown restarted during the step


def store(**prefs):
    keys = {"pending": PENDING, "cooldown": COOLDOWN}
    return Profile({keys.get(key, key): value for key, value in prefs.items()})


CASES = [
    # name, before, after, prizes drawn in the step, a draw unseen, explained (None: a fault)
    ("a first win pays its level", store(), store(LEVEL_SAVE0=2, COIN=150), [], False, 0),
    ("wins in both ways of playing", store(LEVEL_SAVE0=2, LEVEL_SAVE1=1, COIN=150),
     store(LEVEL_SAVE0=4, LEVEL_SAVE1=2, COIN=450), [], False, 0),
    ("coins from nowhere", store(), store(COIN=150), [], False, None),
    ("a pet bought at its price", store(LEVEL_SAVE0=3, COIN=250),
     store(LEVEL_SAVE0=3, COIN=0, pet_turtle=1), [], False, 0),
    ("a pet bought below its price", store(LEVEL_SAVE0=3, COIN=250),
     store(LEVEL_SAVE0=3, COIN=50, pet_cat=1), [], False, None),
    ("coins spent on no pet", store(LEVEL_SAVE0=3, COIN=250),
     store(LEVEL_SAVE0=3, COIN=0), [], False, None),
    ("the first cooldown, already passed", store(), store(cooldown=MADE), [], False, 0),
    ("a kept prize granted once", store(pending="CoinBonus 50", cooldown=OLD),
     store(COIN=150, cooldown=NEW), [], False, 50),
    ("a kept prize still kept", store(pending="CoinBonus 50", cooldown=OLD),
     store(pending="CoinBonus 50", cooldown=OLD), [], False, 0),
    ("a kept prize lost", store(pending="CoinBonus 50", cooldown=OLD),
     store(cooldown=OLD), [], False, None),
    ("a kept prize granted twice", store(pending="CoinBonus 50", cooldown=OLD),
     store(COIN=200, cooldown=NEW), [], False, None),
    ("a kept prize granted, the cooldown left", store(pending="CoinBonus 50", cooldown=OLD),
     store(COIN=150, cooldown=OLD), [], False, None),
    ("a cooldown restarted for free", store(cooldown=OLD), store(cooldown=NEW), [], False,
     None),
    ("a spin paid", store(cooldown=OLD), store(COIN=400, cooldown=NEW), ["CoinBonus 300"],
     False, 300),
    ("a spin paid twice", store(cooldown=OLD), store(COIN=700, cooldown=NEW),
     ["CoinBonus 300"], False, None),
    ("a spin cut short while the wheel turns", store(cooldown=OLD),
     store(pending="CoinBonus 300", cooldown=OLD), ["CoinBonus 300"], False, 0),
    ("a spin cut short before its draw was seen", store(cooldown=OLD),
     store(pending="CoinBonus 20", cooldown=OLD), [], True, 0),
    ("a drawn prize lost", store(cooldown=OLD), store(cooldown=OLD), ["CoinBonus 300"], False,
     None),
    ("a spin over a kept prize", store(pending="CoinBonus 50", cooldown=OLD),
     store(pending="CoinBonus 20", cooldown=OLD), ["CoinBonus 20"], False, None),
    ("a kept prize, then a spin", store(pending="CoinBonus 50", cooldown=OLD),
     store(COIN=170, cooldown=NEW), ["CoinBonus 20"], False, 70),
    ("a pet won", store(cooldown=OLD), store(pet_cat=1, cooldown=NEW), ["PetBonus"], False,
     300),
    ("a pet won and one bought", store(COIN=400, LEVEL_SAVE0=3, cooldown=OLD),
     store(COIN=150, LEVEL_SAVE0=3, pet_cat=1, pet_duck=1, cooldown=NEW), ["PetBonus"], False,
     300),
    ("a pet prize that won nothing", store(cooldown=OLD), store(cooldown=NEW), ["PetBonus"],
     False, None),
    ("a prize the wheel cannot draw", store(pending="CoinBonus 7", cooldown=OLD),
     store(COIN=107, cooldown=NEW), [], False, None),
]


class Explain(unittest.TestCase):
    def test_cases(self):
        for name, before, after, drawn, more, explained in CASES:
            with self.subTest(name):
                why = explain(before, after, drawn, more, T)
                self.assertEqual(why.get("value"), explained, why)
                self.assertEqual("fault" in why, explained is None, why)

    def test_a_profile_reads_back_the_stored_instant(self):
        from crash_checks import utc_seconds
        for offset in (0, 330, -600):
            self.assertAlmostEqual(utc_seconds(round_trip(T + 7, offset)), T + 7)
        self.assertAlmostEqual(utc_seconds("2026-01-01T05:30:00.5000000+05:30"), T + 0.5)


if __name__ == "__main__":
    unittest.main()
