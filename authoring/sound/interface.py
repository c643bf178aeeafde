"""The sounds of the messenger, the menus and the rewards."""

from foley import blip, click, knock, pop, whoosh
from instruments import chime, electric_piano, marimba
from synth import mix, reverb, run


def message_receiving():
    return mix((0, 0.6, pop(380, 640, 0.08)), (0.055, 1, marimba("F#5", 0.25)))


def message_typing():
    taps = ((0, 1, 900), (0.09, 0.7, 1040), (0.21, 0.9, 840), (0.28, 0.6, 980), (0.39, 0.75, 920))
    return mix(*((start, gain, knock(frequency, 0.04)) for start, gain, frequency in taps))


def chat_send():
    return mix((0, 0.45, whoosh(700, 2400, 0.18)), (0.08, 1, pop(560, 1250, 0.14)))


def new_chat_notification():
    notes = mix((0, 0.8, marimba("B5")), (0.09, 0.6, marimba("F#5")), (0.24, 0.8, chime("E6", 0.7)),
                (0.24, 0.35, chime("A5", 0.7)))
    return reverb(notes, 0.5, 0.2)


def game_win():
    fanfare = mix((0, 0.8, run(marimba, "A4 D5 E5 F#5 B5", 0.085, 0.4)),
                  (0.46, 0.3, run(electric_piano, "D3 A3 F#4 E5", 0.012, 0.8)),
                  (0.46, 0.55, run(chime, "A5 D6 F#6", 0.03, 1.2)))
    return reverb(fanfare, 0.7, 0.3)


def reward_star(notes):
    return reverb(mix((0, 0.25, whoosh(2000, 5500, 0.3)), (0, 0.7, run(chime, notes, 0.06, 0.55))), 0.5, 0.3)


def hack(notes):
    """Short enough to sound again for each digit of the password."""
    return mix((0, 0.5, click(2800)), (0, 0.7, run(blip, notes, 0.032, 0.035)))


def reward_notify():
    return reverb(mix((0, 0.8, run(marimba, "F#5 A5", 0.08, 0.3)), (0.16, 0.7, run(chime, "B5 F#6", 0.01, 0.6))),
                  0.4, 0.2)


def shop_appear():
    return mix((0, 0.8, whoosh(450, 1500, 0.24)), (0.15, 0.5, marimba("D5", 0.25)))


# Heard with every message or window, so they sit below the rest.
FREQUENT = {
    "snd_message_receiving_01": message_receiving,
    "snd_chat_send": chat_send,
    "snd_ui_shop_appear": shop_appear,
}

BACKGROUND = {"snd_message_typing_01": message_typing}

EFFECTS = {
    "snd_new_chat_notification_01": new_chat_notification,
    "snd_game_win": game_win,
    "snd_reward_star_01": lambda: reward_star("A5 B5 E6 A6"),
    "snd_reward_star_02": lambda: reward_star("F#6 D6 E6 B6 A6"),
    "snd_ui_hack_01": lambda: hack("B5 E5 D6 A5"),
    "snd_ui_hack_02": lambda: hack("D5 D6 F#5 E6"),
    "snd_ui_reward_notify": reward_notify,
}
