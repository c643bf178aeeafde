"""The sounds of the board. Pitched ones keep to D major, so that any two agree when they overlap."""

from foley import blast, blip, buzz, click, clink, debris, knock, pop, whoosh
from instruments import chime, marimba
from synth import fade, glide, in_turn, mix, run, sine


def select_dot():
    return mix((0, 1, marimba("A5", 0.13)), (0, 0.4, pop(420, 700, 0.05)))


def block_hit():
    return mix((0, 1, knock(440)), (0.01, 0.45, debris(2400, 0.12, 6)))


def square_dot():
    return mix((0, 0.7, pop(200, 140, 0.3)), (0, 0.6, run(chime, "D5 A5 D6 F#6", 0.04, 0.55)))


def gravity_block(frequency):
    return mix((0, 1, knock(frequency, 0.22)), (0.07, 0.45, knock(frequency * 1.3)),
               (0.02, 0.35, debris(1300, 0.18, 7, seed=frequency)))


def bomb_explosion():
    return mix((0, 1, blast(170, 0.75)), (0.08, 0.2, debris(1800, 0.4, 12)))


def goal_done():
    return mix((0, 0.8, chime("A5", 0.3)), (0.1, 1, chime("D6", 0.7)), (0.1, 0.4, chime("F#5", 0.7)))


def charge_bomb(discharge):
    return mix((0, 0.45, buzz(discharge, 110, 0.35, 55)), (0.02, 1, blast(210, 0.6, seed=discharge)),
               (0, 0.25, debris(4200, 0.35, 22)))


def chain_destroy():
    links = ((0, 1, 1480), (0.05, 0.6, 1910), (0.12, 0.5, 1660), (0.17, 0.3, 2140), (0.25, 0.18, 1790))
    return mix((0, 0.7, knock(360)), *((start, gain, clink(frequency)) for start, gain, frequency in links))


def stone_destroy():
    return mix((0, 0.7, pop(240, 90, 0.18)), (0, 0.7, click(1500, 0.07)), (0.02, 1, debris(950, 0.32, 24)))


def lock_open():
    return mix((0, 0.6, click(2600)), (0.09, 0.8, knock(520, 0.09)), (0.09, 0.5, clink(1320)),
               (0.19, 0.45, chime("D6", 0.45)))


def virus_appear():
    return mix((0, 0.7, buzz(130, 330, 0.3, 27)), (0.08, 0.35, run(blip, "G#5 D5 A5 D#5", 0.045, 0.04)))


def pest_death():
    """A wind-up toy bursting: a snap, a spring, and its screws on the floor."""
    spring = pop(620, 380, 0.4) * (0.6 + 0.4 * sine(24, 0.4))
    return mix((0, 0.8, click(1700, 0.06)), (0, 0.9, spring), (0.12, 0.35, debris(3300, 0.25, 9)),
               (0.3, 0.15, clink(2050)))


def pest_move(frequency):
    """Small feet scuttling."""
    return in_turn([knock(frequency * step, 0.05) for step in (1, 1.2, 0.95, 1.25, 1.05)], 0.042)


def gate_action(start, end):
    """A motor draws the gate, and a latch catches it."""
    return mix((0, 0.4, click(2000)), (0, 0.35, buzz(start, end, 0.24, 42)), (0, 0.3, whoosh(700, 1500, 0.24)),
               (0.2, 0.9, knock(end * 1.5)), (0.2, 0.25, clink(end * 5)))


def powder_armor():
    return mix((0, 0.6, whoosh(1800, 4200, 0.26)), (0.16, 0.5, clink(1175, 0.3)), (0.16, 0.4, marimba("D5")))


def finger_scanner(start, end, answer):
    beam = fade(glide(start, end, 0.26) * (0.6 + 0.4 * sine(38, 0.26)), 0.02, 0.08)
    return mix((0, 0.5, beam), (0, 0.3, debris(4000, 0.15, 8)), (0.25, 0.7, run(blip, answer, 0.08, 0.11)))


def bug_explosion():
    return mix((0, 0.5, buzz(420, 760, 0.12, 70)), (0.09, 1, blast(280, 0.45, seed=3)),
               (0.12, 0.35, in_turn([pop(900, 300, 0.07), pop(700, 240, 0.07), pop(520, 200, 0.09)], 0.06)))


def bug_stone():
    """Crumbling heard backwards, then the weight of the stone."""
    return mix((0, 0.6, debris(1500, 0.2, 16, seed=5)[::-1]), (0.22, 1, knock(210, 0.22)))


def link_sync(notes):
    return mix((0, 0.45, run(blip, notes, 0.06, 0.08)), (0.18, 0.7, chime(notes.split()[-1])),
               (0.18, 0.4, chime(notes.split()[0])))


def booster_shuffle():
    return mix((0, 0.7, whoosh(600, 2200, 0.3)), (0.22, 0.7, whoosh(2200, 700, 0.32, seed=1)),
               (0.04, 0.45, run(marimba, "A4 E5 B4 F#5 D5 B5 E5 A5", 0.055, 0.16)))


def booster_shot():
    return mix((0, 0.7, pop(2300, 260, 0.2)), (0, 0.5, click(3000)), (0.07, 0.8, blast(300, 0.28, seed=7)))


def booster_color_hit():
    return mix((0, 0.7, pop(260, 110, 0.3)), (0, 0.5, whoosh(700, 4000, 0.45)),
               (0.02, 0.45, run(chime, "D5 E5 F#5 A5 B5 D6 E6", 0.04, 0.45)))


def goal_dot():
    return mix((0, 0.8, pop(330, 880, 0.12)), (0.06, 0.7, chime("B5", 0.4)), (0.12, 0.3, chime("F#6", 0.3)))


# Heard on nearly every move, so they sit below the rest.
FREQUENT = {
    "snd_select_dot_10_2": select_dot,
    "snd_pest_move_01": lambda: pest_move(760),
    "snd_pest_move_02": lambda: pest_move(540),
}

EFFECTS = {
    "snd_block_hit": block_hit,
    "snd_square_dot": square_dot,
    "snd_grav_block_01": lambda: gravity_block(250),
    "snd_grav_block_02": lambda: gravity_block(320),
    "snd_bomb_explosion": bomb_explosion,
    "snd_goal_done": goal_done,
    "snd_charge_bomb_01": lambda: charge_bomb(900),
    "snd_charge_bomb_02": lambda: charge_bomb(1500),
    "snd_chain_destroy": chain_destroy,
    "snd_stone_destroy": stone_destroy,
    "snd_lock_open": lock_open,
    "snd_virus_appear": virus_appear,
    "snd_pest_death": pest_death,
    "snd_gate_action_01": lambda: gate_action(140, 220),
    "snd_gate_action_02": lambda: gate_action(300, 180),
    "snd_gate_action_03": lambda: gate_action(200, 340),
    "snd_powder_armor": powder_armor,
    "snd_finger_scanner_01": lambda: finger_scanner(500, 1100, "A5 D6"),
    "snd_finger_scanner_02": lambda: finger_scanner(1300, 600, "B5 B5"),
    "snd_bug_explosion": bug_explosion,
    "snd_bug_stone": bug_stone,
    "snd_link_sync_01": lambda: link_sync("D5 A5 D5 A5"),
    "snd_link_sync_02": lambda: link_sync("E5 F#5 A5 B5"),
    "snd_booster_shuffle": booster_shuffle,
    "snd_booster_shot": booster_shot,
    "snd_booster_color_hit": booster_color_hit,
    "snd_goal_dot": goal_dot,
}
