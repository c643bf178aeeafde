"""What one person looks like.

Heads are drawn with the origin between the eyes, about 200 units from crown to chin, turned a little to the right
and lit from that side.
"""

from dataclasses import dataclass

PALE, FAIR, OLIVE, TAN, BROWN, DEEP = "#f3d3bd", "#eebf9f", "#d9a67e", "#c48a60", "#9c6443", "#744730"
TURN = 8  # how far the features sit off the middle of the skull


@dataclass(frozen=True)
class Look:
    skin: str = FAIR
    hair: str = "short"  # a key of hair.STYLES
    hair_colour: str = "#3a2a24"
    eyes: str = "#4a3526"
    feminine: bool = False
    width: int = 66  # half the face at the cheekbones
    jaw: int = 55
    chin: int = 102
    nose: float = 1.0
    age: float = 0.0  # 0 smooth to 1 deeply lined
    smile: float = 0.0  # -1 to 1; teeth show above 0.7
    frown: float = 0.0  # -1 worried to 1 stern
    lids: float = 1.0  # 0 asleep to 1 wide awake
    lips: str = ""
    beard: str = ""
    glasses: str = ""
    hat: str = ""
    hat_colour: str = "#2b2f3a"
    faceless: bool = False
    extras: tuple = ()
    outfit: str = "jumper"  # a key of clothes.OUTFITS
    cloth: str = "#39445c"
    under: str = "#e9e6df"
    accent: str = "#a8323c"
    backdrop: str = "#55708c"
    tilt: int = 0
    faces_left: bool = False
