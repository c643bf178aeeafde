"""Which sprite each animation of each piece plays, and how fast."""

from style import DOT_COLORS


def _looped(sprite, rate):
    return {"sprite_name": sprite, "animation_rate": rate, "is_looped": True}


def _still(sprite):
    """The piece picks the frame from its state."""
    return _looped(sprite, 0)


def _once(sprite, rate=24):
    return {"sprite_name": sprite, "animation_rate": rate, "is_looped": False}


def _breakable(idle, prefix):
    return {"IDLE": _still(idle), "HIT": _once(f"{prefix}_hit", 30), "DESTROY": _once(f"{prefix}_destroy", 30)}


SYSTEMS = {
    "Bomb": {"IDLE": _still("spr_bomb"), "EXPLOSION": _once("spr_bomb_explosion")},
    "Stone": _breakable("s_stone", "spr_stone"),
    "ColorBlock": _breakable("spr_color_block", "spr_color_block"),
    "ArmorBlock": _breakable("spr_armor_block", "spr_armor_block"),
    "GravityBox": _breakable("s_gravity_box", "spr_gravity_box"),
    "Pacman": {"IDLE": _looped("spr_pacman", 10), "DESTROY": _once("spr_pacman_destroy", 20)},
    "Virus": {"APPEAR": _once("spr_virus_appear"), "IDLE": _looped("spr_virus", 10),
              "DESTROY": _once("spr_virus_destroy", 30)},
    "VirusSpawner": {"IDLE": _looped("spr_virus_spawner", 6)},
    "Bug": {"IDLE": _looped("spr_bug", 12), "DESTROY": _once("spr_bug_destroy", 30),
            "EXPLOSION": _once("spr_bug_explosion")},
    "Chain": {"IDLE": _still("spr_chain_strand"), "DESTROY": _once("spr_chain_destroy")},
    "Portal": {"IDLE": _looped("spr_portal", 18)},
    "Gate": {"IDLE": _still("spr_gate"), "OPEN": _once("spr_gate_open", 30), "CLOSE": _once("spr_gate_close", 30)},
    "Lock": {"IDLE": _still("spr_lock"), "DESTROY": _once("spr_lock_destroy"), "HIDE": _still("spr_empty")},
    "ChargeBomb": {f"IDLE_{name.upper()}": _looped(f"spr_charge_bomb_{name}", 12) for name in DOT_COLORS},
    "BlowingUp": {"IDLE": _still("spr_empty"), "EXPLOSION": _once("spr_blowing_up")},
}
