"""The contents of the game's plot files and story-text tables."""

import json

from .names import CHATS, tab_id
from .texts import PART_SEPARATOR


def plot_files(story):
    """Path under data/ -> contents."""
    nodes = [node for dialog in story.dialogs.values() for node in dialog.nodes.values()]
    plot_keys = sorted({node["key_name"] for node in nodes if "key_name" in node})
    files = {
        "plot/quendrel.kivra": _json(tabs=[{"name": chat.tab, "id": tab_id(name)} for name, chat in CHATS.items()]),
        "plot/PlotKeys.plotkeys": _json(default=[{"name": key} for key in plot_keys]),
    }
    for name, dialog in story.dialogs.items():
        files[f"plot/{CHATS[name].tab}.dialog"] = _json(nodes=dialog.nodes.values(), links=dialog.links)
    return files


def table_file(language, texts, wording):
    """The same for one language's table; `wording` maps a text's key to its parts."""
    rows = ["map_of_translated_plot = {}", ""]
    for name, chat in CHATS.items():
        entries = {text.line.id: wording[text.key] for text in texts if text.branch.chat == name and text.key in wording}
        rows += [f"#region {chat.tab}", f'arr = array({max(entries, default=0) + 1}, "")']
        rows += [f"arr[{node_id}] = {_quoted(PART_SEPARATOR.join(entries[node_id]))}" for node_id in sorted(entries)]
        rows += ["", f'map_of_translated_plot["{chat.tab}"] = arr', "#endregion", ""]
    rows.append("return map_of_translated_plot")
    return {f"content/story_text/{language}.table": "\n".join(rows)}


def _quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def _json(**lists):
    """One element a line, so that a changed line of the script is a changed line here."""
    members = []
    for name, elements in lists.items():
        rows = ",\n".join("  " + json.dumps(element, ensure_ascii=False) for element in elements)
        members.append(f'"{name}": [\n{rows}\n]')
    return "{" + ",\n".join(members) + "}\n"
