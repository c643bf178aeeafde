"""The script's short names for chats and speakers, and what the game calls them."""

from typing import NamedTuple


class Chat(NamedTuple):
    tab: str
    key_prefix: str  # starts the translation key of each of its lines
    members: tuple
    fixed_ids: tuple = ()  # nodes that the game addresses by number
    is_wiretap: bool = False


PLAYER = "You"

# The order is the project's tab order, and gives each tab its id.
CHATS = {
    "michael": Chat("T_Michael", "m", ("Michael",), (1, 48, 223)),
    "group": Chat("T_General", "g", ("Michael", "Helen"), (1, 25, 190, 191, 223, 224, 287, 288, 392, 481, 916)),
    "nightshift": Chat("T_General_2", "n", ("Michael", "Zavadski")),
    "nora": Chat("T_Wife", "w", ("Nora",), (196,)),
    "alison": Chat("T_Alison", "a", ("Alison",), (20, 113)),
    "helen": Chat("T_Journalist_(Helen)", "h", ("Helen",), (161, 305, 310)),
    "lind": Chat("T_Advocate", "l", ("Lind",), (12, 45, 96)),
    "zavadski": Chat("T_Zavadski", "z", ("Zavadski",), (36, 119)),
    "maman": Chat("T_Fake_maman", "b", ("Maman",), (116,)),
    "green": Chat("T_Mr_Green_(Bella_s_father)", "e", ("Green",)),
    "agness": Chat("T_Bella_s_sister", "c", ("Agness",), (1,)),
    "jerry": Chat("T_Bella_s_boyfriend_(Jerry)", "j", ("Jerry",), (1,)),
    "solt": Chat("T_Fredrick_Solt", "s", ("Solt",), (1,)),
    "admin": Chat("T_Admin", "d", ("Admin",), (1,)),
    "diary": Chat("T_Diary_bot", "y", ("Diary",)),
    "unknown": Chat("T_Unknown", "u", ("Unknown",)),
    "tap_alison": Chat("T_Alison_Michael", "ta", ("Alison", "Michael"), (19, 244, 247), True),
    "tap_dalby": Chat("T_Helen_s_boss", "td", ("Dalby", "Helen"), (26,), True),
    "tap_rosa": Chat("T_Hely_s_mother", "tr", ("Rosa", "Michael"), (), True),
    "tap_pike": Chat("T_Mr_Green_with_friend", "tp", ("Green", "Pike"), (), True),
    "tap_agness": Chat("T_Agness_Michael", "tc", ("Michael", "Agness"), (44, 48, 61, 270), True),
    "tap_odile": Chat("T_Jerry_s_mother", "to", ("Odile", "Jerry"), (), True),
    "tap_nightjar": Chat("T_Suspect_Michael", "tn", ("Nightjar", "Mike"), (2,), True),
    "tap_sam": Chat("T_Sam_Pusher", "ts", ("Michael", "Sam"), (), True),
    "tap_tilerson": Chat("T_Tilerson_zav", "tt", ("Tilerson", "Zavadski"), (1, 4), True),
}

ACTORS = {
    PLAYER: "Player",
    "Nora": "Wife",
    "Alison": "Alison",
    "Michael": "Michael",
    "Helen": "Helen",
    "Lind": "Advocate",
    "Zavadski": "Zavadski",
    "Maman": "Fake_maman",
    "Green": "Bella's_father",
    "Jerry": "Jerry Tany",
    "Solt": "Frederick_Solt",
    "Admin": "Admin (site)",
    "Nightjar": "Suspect from site",
    "Sam": "Sam_Boil",
    "Dalby": "tv_boss",
    "Odile": "Jerry's mother",
    "Agness": "Bella's sister",
    "Rosa": "Hely's mother",
    "Pike": "Mr_Green's friend",
    "Diary": "bot",
    "Mike": "fake_mike",
    "Tilerson": "tilerson",
    "Unknown": "unknown",
}

TRANSLATED_LANGUAGES = ("ru", "de", "fr", "es", "it", "pt")


def tab_id(chat_name):
    return list(CHATS).index(chat_name) + 1
