"""Everybody's looks, after authoring/story/cast.md."""

from dataclasses import replace

from portraits.look import BROWN, DEEP, FAIR, OLIVE, PALE, TAN, Look

BLUE, GREEN, GREY = "#4f7fa6", "#55804f", "#77858c"
COURIER_ORANGE = "#ec7420"


def woman(**traits):
    return Look(**{"feminine": True, "width": 63, "jaw": 47, "chin": 96, "nose": 0.85, **traits})


PLAYER = Look(
    hair="short",
    hair_colour="#2a2024",
    beard="stubble",
    eyes=GREY,
    outfit="parka",
    cloth="#2f4a66",
    under="#cfc8ba",
    smile=0.15,
    backdrop="#6583ad",
)
NORA = woman(
    hair="bun", hair_colour="#93401f", eyes=GREEN, extras=("freckles",), cloth="#d9a22c", smile=0.65, tilt=4, backdrop="#3f8a8a"
)
MICHAEL = Look(
    hair="messy",
    hair_colour="#5c3b25",
    beard="stubble",
    outfit="coat",
    cloth=COURIER_ORANGE,
    under="#30343f",
    smile=0.45,
    frown=-0.4,
    eyes=BLUE,
    tilt=-3,
    backdrop="#3e6794",
)
ALISON = woman(
    hair="pixie",
    hair_colour="#241d29",
    hat="helmet",
    hat_colour="#f7c920",
    extras=("streak",),
    smile=1,
    eyes=BLUE,
    outfit="hoodie",
    cloth="#27807f",
    tilt=-6,
    chin=92,
    backdrop="#b0527c",
)
HELEN = woman(
    hair="bob",
    hair_colour="#1b1822",
    skin=PALE,
    lips="#bb2a3c",
    outfit="scarf",
    cloth="#b9986a",
    accent="#cc2b39",
    smile=0.3,
    frown=0.3,
    lids=0.88,
    eyes=GREEN,
    faces_left=True,
    backdrop="#6c93a6",
)
LIND = Look(
    hair="short",
    hair_colour="#cfd0d4",
    glasses="round",
    outfit="bow_tie",
    cloth="#5f4d3f",
    accent="#8f2c44",
    age=0.75,
    smile=0.68,
    frown=-0.45,
    eyes=BLUE,
    lids=0.85,
    jaw=54,
    tilt=4,
    backdrop="#c39548",
)
ZAVADSKI = woman(
    hair="pixie",
    hair_colour="#94979f",
    age=0.85,
    lids=0.68,
    frown=0.6,
    smile=-0.25,
    jaw=52,
    nose=1,
    eyes=GREY,
    outfit="coat",
    cloth="#23283a",
    under="#8994a6",
    lips="#b07670",
    backdrop="#4b6880",
)
MAMAN = woman(
    hair="perm",
    hair_colour="#8d8490",
    hat="flowered",
    hat_colour="#b08fd6",
    glasses="dark",
    lips="#c23d74",
    smile=0.3,
    skin=PALE,
    outfit="necklace",
    cloth="#a888cf",
    extras=("pearls",),
    tilt=-4,
    backdrop="#6b4f8f",
)
GREEN_SENIOR = Look(
    hair="receding",
    hair_colour="#e6e3dd",
    beard="moustache",
    age=1,
    frown=1,
    smile=-0.6,
    jaw=60,
    nose=1.12,
    lids=0.8,
    outfit="suit",
    cloth="#1f4634",
    accent="#b2923f",
    faces_left=True,
    backdrop="#8a7658",
)
JERRY = Look(
    skin=BROWN,
    hair="perm",
    hair_colour="#1e1719",
    frown=-1,
    smile=-0.1,
    jaw=51,
    chin=99,
    lids=1.1,
    outfit="shirt",
    cloth="#ebe6dc",
    tilt=3,
    backdrop="#c97c56",
)
SOLT = Look(
    skin=PALE,
    hair="wild",
    hair_colour="#f0eeea",
    glasses="square",
    age=1,
    width=60,
    jaw=43,
    chin=110,
    nose=1.15,
    frown=0.5,
    smile=-0.5,
    lids=1.2,
    eyes=GREY,
    outfit="hoodie",
    cloth="#73767e",
    backdrop="#5e7347",
)
ADMIN = Look(
    skin=PALE,
    hair="fringe",
    hair_colour="#3a2c2c",
    extras=("screen_glow", "headset"),
    jaw=47,
    chin=96,
    nose=0.88,
    smile=0.3,
    outfit="hoodie",
    cloth="#23263a",
    accent="#47e0ff",
    backdrop="#23408f",
)
SAM = Look(
    skin=OLIVE,
    hair="crop",
    hat="beanie",
    hat_colour="#c7302f",
    width=59,
    jaw=43,
    chin=108,
    beard="stubble",
    smile=0.8,
    frown=0.6,
    lids=0.62,
    extras=("gold_tooth",),
    outfit="blazer",
    cloth="#25252b",
    under="#7c8a68",
    tilt=6,
    faces_left=True,
    backdrop="#7f8f4a",
)
DALBY = Look(
    skin="#eaa088",
    hair="slick",
    hair_colour="#2c2326",
    width=71,
    jaw=67,
    age=0.6,
    smile=0.9,
    frown=0.7,
    nose=1.1,
    outfit="braces",
    cloth="#bcd2ea",
    under="#8d2231",
    accent="#dca722",
    backdrop="#a83c3c",
)
MRS_TANY = woman(
    skin=BROWN,
    hair="perm",
    hair_colour="#b4b1b2",
    hat="headscarf",
    hat_colour="#2f6cc4",
    extras=("hoops",),
    age=0.65,
    width=66,
    jaw=54,
    nose=0.98,
    smile=0.35,
    frown=0.2,
    lips="#8c3440",
    cloth="#8a3d4d",
    backdrop="#dca955",
)
AGNESS = woman(
    skin=PALE,
    hair="plait",
    hair_colour="#dfbf7c",
    eyes=GREY,
    lids=0.85,
    smile=-0.15,
    jaw=45,
    chin=99,
    outfit="roll_neck",
    cloth="#2d7050",
    backdrop="#74698f",
)
ROSA = woman(
    skin=OLIVE,
    hair="ponytail",
    hair_colour="#2a1d1d",
    age=0.35,
    lids=0.72,
    frown=-0.7,
    smile=-0.3,
    outfit="parka",
    cloth="#59603f",
    under="#d8c3a0",
    tilt=3,
    backdrop="#a06e68",
)
PIKE = Look(
    skin="#e8ad90",
    hair="crop",
    hair_colour="#e9e6e0",
    beard="full",
    hat="flat_cap",
    hat_colour="#7e6a4c",
    width=72,
    jaw=66,
    nose=1.18,
    age=0.9,
    lids=0.7,
    smile=0.2,
    outfit="coat",
    cloth="#4e3a2c",
    under="#96503c",
    backdrop="#4f7d6b",
)
MIKE = Look(hair="bald", hat="hood_and_cap", hat_colour=COURIER_ORANGE, faceless=True, cloth="#d9661a", backdrop="#3a4157")
TILERSON = Look(
    hair="crop",
    hair_colour="#8b8786",
    hat="peaked",
    hat_colour="#222d50",
    width=70,
    jaw=72,
    chin=108,
    age=0.9,
    lids=0.58,
    smile=0.2,
    nose=1.12,
    outfit="uniform",
    cloth="#222d50",
    accent="#14131c",
    backdrop="#8499b5",
)

BELLA = woman(
    skin=PALE, hair="wavy", hair_colour="#c2451d", eyes=GREEN, outfit="scarf", cloth="#3b3444", accent="#2f9a5c", smile=0.2
)
MARTA = woman(hair="bob", hair_colour="#dcb873", eyes=BLUE, smile=1, outfit="shirt", cloth="#7fc0d6", tilt=5)
JUNE = woman(
    skin=DEEP,
    hair="plaits",
    hair_colour="#1d1519",
    glasses="round",
    smile=0.9,
    nose=0.95,
    lips="#7c3038",
    outfit="roll_neck",
    cloth="#c9573a",
    tilt=-4,
)
HELY = woman(skin=OLIVE, hair="plaits", hair_colour="#33211d", chin=84, jaw=52, nose=0.6, lids=0, cloth="#e0708c", lips="#c9776c")
HENRY = Look(skin=PALE, hair="tuft", hair_colour="#c98a58", smile=1, eyes=BLUE, cloth="#8fc4e6")
OFFICER = Look(
    skin=TAN, hair="crop", hat="peaked", hat_colour="#1d2745", outfit="uniform", cloth="#1d2745", accent="#14131c", frown=0.7
)
STALKER = Look(skin="#2a2a30", hair="bald", hat="hood", hat_colour="#74777f", faceless=True, cloth="#696c75", tilt=9)
BYSTANDER = Look(skin=FAIR, outfit="coat", cloth="#1b1c25", under="#22232c", smile=-0.4, frown=-0.6, lids=0.6)
ALISON_BAREHEADED = replace(ALISON, hat="")

AVATARS = {
    "player": PLAYER,
    "wife": NORA,
    "alison": ALISON,
    "michael": MICHAEL,
    "helen": HELEN,
    "advocate": LIND,
    "zavadski": ZAVADSKI,
    "fake_maman": MAMAN,
    "bella_s_father": GREEN_SENIOR,
    "jerry_tany": JERRY,
    "frederick_solt": SOLT,
    "admin_site": ADMIN,
    "sam_boil": SAM,
    "tv_boss": DALBY,
    "jerry_s_mother": MRS_TANY,
    "bella_s_sister": AGNESS,
    "hely_s_mother": ROSA,
    "mr_green_s_friend": PIKE,
    "fake_mike": MIKE,
    "tilerson": TILERSON,
}
