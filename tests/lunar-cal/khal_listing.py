"""A calendar imported into khal in a scratch configuration, and its events listed back: what
lunar-cal's calendar tests read their files with."""

import os
import subprocess
import tempfile


def khal_list(ics: bytes, start_field: str, first: str, last: str) -> tuple[list, str]:
    """The events from first to last (YYYY-MM-DD) as sorted (start, title, uid) records, khal's
    {start_field} giving the start; and khal's complaint on import, empty when there is none."""
    with tempfile.TemporaryDirectory() as scratch:
        os.mkdir(os.path.join(scratch, "calendar"))
        config = os.path.join(scratch, "config")
        with open(config, "w", encoding="utf-8") as f:
            f.write(f"[calendars]\n[[scratch]]\npath = {scratch}/calendar\ntype = calendar\n"
                    "[locale]\nlocal_timezone = UTC\ndefault_timezone = UTC\n"
                    "timeformat = %H:%M\ndateformat = %Y-%m-%d\nlongdateformat = %Y-%m-%d\n"
                    "datetimeformat = %Y-%m-%d %H:%M\nlongdatetimeformat = %Y-%m-%d %H:%M\n"
                    f"[sqlite]\npath = {scratch}/khal.db\n")
        path = os.path.join(scratch, "calendar.ics")
        with open(path, "wb") as f:
            f.write(ics)
        env = dict(os.environ, HOME=scratch, XDG_CONFIG_HOME=scratch, XDG_DATA_HOME=scratch,
                   TZ="UTC", LANG="C.UTF-8")
        imported = subprocess.run(["khal", "-c", config, "import", "--batch", "-a", "scratch", path],
                                  env=env, capture_output=True, text=True, check=False)
        listed = subprocess.run(["khal", "-c", config, "list", "--day-format", "", "--format",
                                 f"{{{start_field}}}\x1f{{title}}\x1f{{uid}}\x1e", first, last],
                                env=env, capture_output=True, text=True, check=False)
    records = sorted(tuple(r.strip("\n").split("\x1f")) for r in listed.stdout.split("\x1e")
                     if r.strip("\n"))
    return records, imported.stderr if imported.returncode != 0 else ""
