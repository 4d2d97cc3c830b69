#!/usr/bin/env python3
"""Writes the level-1 playthrough scripts from the room scripts, so a change to a room's
road reaches the whole level: the new game, then each room's lines after its entry,
joined by the hub's turns, the booth and the train. playthrough_brenna.cws and
playthrough_isolde.cws play the level in one run; playthrough_stop_brenna.cws stops after
two puzzles and playthrough_resume_brenna.cws, a second run on its data folder, resumes
from the title and finishes the level.

The level-2 playthroughs (playthrough_level2_brenna.cws, playthrough_level2_isolde.cws)
start from a saved game at the start of 1932 and ride on to 1937; each sister's resume
road is playthrough_level2_stop_SISTER.cws and playthrough_level2_resume_SISTER.cws.

The level-3 playthroughs (level3/playthrough_level3_SISTER.cws) start from a saved game at
the start of 1937 and end at the credits and the title. game/playthrough_game_SISTER.cws
joins the three levels into one run from a fresh data folder; game/monkey_game_SISTER.cws
plays the new game from the title and then random input in 1927; game/monkey_game_long_SISTER.cws,
played by hand only, goes on to random input in 1932 and 1937 from the saves of their hubs.

  tools/make_playthrough.py          writes both
  tools/make_playthrough.py --check  exits 1 when a written one differs from what it makes
"""
import os
import sys
import textwrap

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "scripts")
# The playthroughs are level-1 scripts; the room scripts they are made of may stand in any
# folder of the scripts, found by name.
OUT = os.path.join(SCRIPTS, "level1")


def path_of(name):
    for folder, _, files in os.walk(SCRIPTS):
        if name + ".cws" in files:
            return os.path.join(folder, name + ".cws")
    return os.path.join(OUT, name + ".cws")

HEAD = """# scene: TitleScreen_New
# The whole of 1927 for the {first} sister, from a fresh data folder: the title and a new
# game, the pre-intro, the intro clock, the arrival in the hub; then round the hub: the
# clock shop's calendar, the well's machine and its button, the house (its puzzles as her
# furnishing has them, and the jack-in-the-box), the station's torn ticket, the button put
# into the booth and the train grid; the train, the text between the levels, the years to
# 1932 and "Level2". The save is read back at the end: a whole file and every level-1 flag.
# Made from the room scripts by tools/make_playthrough.py; run that after changing them."""

# Sounds of a room's entry, which a room script expects and a later visit no longer posts.
ENTRY_SOUNDS = ("expect event door_wood_enter", "expect event amb_house")


def lines(name):
    with open(path_of(name)) as f:
        return f.read().rstrip("\n").split("\n")


def index(text, start, after=-1):
    return next(k for k, line in enumerate(text) if k > after and line.startswith(start))


def part(name, start, stop=None):
    """The lines from the first starting with `start` up to the next starting with `stop`."""
    text = lines(name)
    i = index(text, start)
    return text[i : index(text, stop, i) if stop else len(text)]


def after_house_entry(name):
    text = lines(name)
    i = index(text, "expect room _01_House")
    return [line for line in text[i + 1 :] if not line.startswith(ENTRY_SOUNDS)]


def turn(direction):
    # A swipe to the left turns the hub a quarter on; the direction counts on past 3.
    return ["wait 2s", "drag 1500 300 400 300 over 0.5s",
            f"expect save 01.Dir {direction} within 3s", "wait 2s"]


LEAVE = ["wait 2s", "tap 120 960", "expect room _01_Hub within 6s"]


def waited_in_levels(text, level="Level1"):
    """Seconds the script's waits last from the level's start on: play time counts from
    there (the title does not count), so the save's "Time" is at least that much, less a
    second for each level scene whose counter starts anew (1927 and 1932)."""
    start = index(text, "expect scene " + level)
    seconds = 0.0
    for line in text[start:]:
        word = line.split()
        if len(word) == 2 and word[0] == "wait":
            seconds += float(word[1][:-1]) if word[1].endswith("s") else int(word[1]) / 30
    return seconds


def time_at_least(seconds):
    return f"expect save Time at least {int(seconds) - 2}"


def first_half(sister):
    """The new game, the clock shop's calendar and the well: the hub ends facing the well."""
    out = [line for line in lines("new_game_" + sister)[1:] if not line.startswith("#")]
    out += turn(1) + ["# The clock shop: the calendar."]
    out += part("calendar_" + sister, "tap on Clockshop")
    out += turn(2) + ["# The well: the symbols, the lever, the button."]
    out += part("well_" + sister, "tap on Well") + LEAVE
    return out


# The level-1 flags each sister's road sets, read back at its end.
LEVEL1_KEYS = {
    "brenna": ["01.Entered", "01.Calendar", "01.Well", "01.GotButton", "01.UsedButton",
               "01.JackBox", "01.Train", "01.SteamMachine", "01.MothBulb"],
    "isolde": ["01.Entered", "01.Calendar", "01.Well", "01.GotButton", "01.UsedButton",
               "01.JackBox", "01.Train"],
}


def second_half(sister):
    """From the hub facing the well: the house, the station and the train to 1932."""
    brenna = sister == "brenna"
    out = turn(3)
    if brenna:
        out += ["# The house: the steam machine, the lamp and the moth, the jack-in-the-box, the dial."]
        out += part("house_steam_brenna", "tap on House", "tap 120 960")
        lamp = after_house_entry("house_brenna")
        out += lamp[: index(lamp, "tap 120 960")]
    else:
        out += ["# The house: the cage, the fire, the jack-in-the-box."]
        out += part("house_isolde", "tap on House", "tap 120 960")
    out += after_house_entry("jack_box_" + sister)
    if brenna:
        out += after_house_entry("dial_crank")
    out += LEAVE

    out += turn(4) + ["# The station: the ticket halves, the button put in, the train grid."]
    grid = lines("booth_grid_" + sister)
    out += grid[index(grid, "tap on Ticket") : index(grid, "tap on TicketBooth")]
    insert = lines("booth_button_insert_" + sister)
    out += insert[index(insert, "tap on TicketBooth") : index(insert, "expect active GridUp") + 1]
    out += grid[index(grid, "tap on GridRight") :]

    out += ["# Out of the close-up and onto the train, to 1932.", "wait 2s", "tap 120 960",
            "expect event world_zoom_movement within 2s", "wait 2s"]
    change = part("level_change", "tap on Train", "expect scene Level2")
    change.append("expect scene Level2 within 2s")
    if not brenna:
        change = [line.replace("Before_World_2_B", "Before_World_2_I") for line in change]
    out += change + ["wait 3s"]

    out += [f"expect save {key} true" for key in LEVEL1_KEYS[sister]]
    out += [f"expect save Brenna {'true' if brenna else 'false'}", "expect save Level 1",
            "expect savebytes 1024"]
    return out


def make(sister):
    head = HEAD.format(first="first" if sister == "brenna" else "second").split("\n")
    out = first_half(sister) + second_half(sister)
    return "\n".join(head + out + [time_at_least(waited_in_levels(out))]) + "\n"


STOP_HEAD = """# scene: TitleScreen_New
# The resume road, first run: a new game of the first sister plays the clock shop's
# calendar and the well's machine (and takes its button), and the run ends there: the game
# is stopped with those two puzzles saved. playthrough_resume_brenna.cws is the next run.
# Made from the room scripts by tools/make_playthrough.py; run that after changing them."""

RESUME_HEAD = """# scene: TitleScreen_New
# continues: playthrough_stop_brenna.cws
# The resume road, second run, on the first run's data folder: the title offers to resume,
# the game starts in the hub facing the well, the two puzzles of the first run stand
# solved (the save still holds them, the well's machine stands open and its button is
# gone from the chest), and the level is finished from there to the train into 1932.
# Made from the room scripts by tools/make_playthrough.py; run that after changing them."""


def make_stop():
    out = STOP_HEAD.split("\n") + first_half("brenna")
    out += ["expect save 01.Calendar true", "expect save 01.Well true",
            "expect save 01.GotButton true", "expect save 01.Dir 2", "expect savebytes 1024",
            time_at_least(waited_in_levels(first_half("brenna")) + 1)]
    return "\n".join(out) + "\n"


def make_resume():
    out = RESUME_HEAD.split("\n")
    out += ["wait 2", "expect active Resume", "tap on Resume",
            "expect scene Level1 within 2s", "expect room _01_Hub within 1s",
            "expect save 01.Calendar true", "expect save 01.Well true", "wait 3s",
            "tap on Well", "expect room _01_Well within 6s", "wait 2s",
            "# Restored, not played again: the machine open, the chest empty.",
            "expect active TrumpetWell"]
    out += LEAVE + second_half("brenna")
    # The seconds of the first run go on counting in the second.
    played = waited_in_levels(first_half("brenna")) + waited_in_levels(out)
    out.append(time_at_least(played))
    return "\n".join(out) + "\n"


# Level 1932: from a saved game at its start to the train into 1937. Each step is a room
# script's road after its own start; a step for a room built later (the basement's found
# texts) is one more entry in STEPS2, and its save keys one more in LEVEL2_KEYS.
OUT2 = os.path.join(SCRIPTS, "level2")

HEAD2 = ("The whole of 1932 for the {first} sister, from a saved game at its start: the "
         "arrival in the stormy hub; then round the hub: {road}; the ticket booth's grid, "
         "entered from the two halves of the ticket in the barrels, the train, the text "
         "between the levels, the years to 1937 and \"Level3\". The save is read back at the "
         "end: a whole file and every level-2 flag. Made from the room scripts by "
         "tools/make_playthrough.py; run that after changing them.")

ROAD2 = {
    "brenna": "the day shop in its hours and its secret key, the night shop's clock machine "
              "and its raven, the post office's envelope posted and post box A, the "
              "basement's bells and barrel and its found texts",
    "isolde": "the post office's letter and its key and post box A, the night shop's clock "
              "machine and its raven, the basement's found texts, its bells and barrel",
}


def turn2(direction, back=False):
    # A swipe to the left turns the hub a quarter on and its clock a quarter hour; the
    # direction wraps at 48, the clock's twelve hours.
    drag = "drag 400 950 1500 950" if back else "drag 1500 950 400 950"
    return [f"{drag} over 0.5s", f"expect save 02.Dir {direction % 48} within 3s", "wait 2s"]


LEAVE2 = ["wait 2s", "tap 120 960", "expect room _02_Hub within 6s"]


def after_hub(name):
    """A level-2 room script's road after its resumed start in the hub."""
    text = lines(name)
    i = index(text, "expect room _02_Hub")
    return [line for line in text[i + 2 :] if not line.startswith("#")]


def day_shop(sister):
    # In the shop's hours (a quarter past eleven) the day shop holds the secret key.
    text = lines("clockshop_door_" + sister)
    i = index(text, "expect active LitBushes")
    out = text[i : index(text, "drag 400 950", i)]
    return out[: -1] if out[-1] == "wait 2s" else out


def night_shop(sister):
    return part("clock_machine_" + sister, "tap on Clockshop") + LEAVE2


def post_office(sister):
    return after_hub("postoffice_" + sister)


def post_box_a(sister):
    return after_hub("postbox_a_" + sister)


def basement(sister):
    return after_hub("basement_" + sister)


def found_texts(sister):
    return after_hub("found_texts_" + sister) + LEAVE2


# Each sister's steps in her order: (comment, the hub's direction it is played at, counted
# on from the arrival at 0, so the hub is turned back to reach a smaller one; its room road).
# The directions facing the rooms: 0 the booth, 1 the clock shop, 2 the post office, 3 the
# house; the hub's clock shows a quarter hour more for each.
STEPS2 = {
    "brenna": [("# The day shop, open at a quarter past eleven: the secret key.", -3, day_shop),
               ("# The night shop, shut at a quarter past twelve: the clock machine.", 1,
                night_shop),
               ("# The post office: the envelope posted, the receipt.", 2, post_office),
               ("# Post box A: the receipt's digits and her sister's.", 2, post_box_a),
               ("# The basement's found texts: the rope, the wine, the lizard.", 3,
                found_texts),
               ("# The basement: the bells, the barrel and its treasure.", 3, basement)],
    "isolde": [("# The post office: her letter and the night shop's key.", 2, post_office),
               ("# Post box A: her sister's digits and the letter's.", 2, post_box_a),
               ("# The night shop, shut at a quarter past twelve: the clock machine.", 1,
                night_shop),
               ("# The basement's found texts: the rope, the wine, the lizard.", 3,
                found_texts),
               ("# The basement: the bells, the barrel and its treasure.", 3, basement)],
}


def walk2(sister, steps, at):
    """The turns from direction `at` to each step's, and the step's road."""
    out = []
    for comment, goal, road in steps:
        if at != goal:
            out.append("wait 2s")
        elif out:
            out.append("wait 3s")  # back in the hub, its camera out of the room's zoom
        while at != goal:
            back = goal < at
            at += -1 if back else 1
            out += turn2(at, back)
        out += [comment] + road(sister)
    return out, at


def start2(sister):
    brenna = sister == "brenna"
    return [f"savefile Brenna={'true' if brenna else 'false'} Level=1", "wait 2",
            "tap on Resume", "expect scene Level2 within 2s", "expect room _02_Hub within 1s",
            "wait 3s"]


def train2(sister, at):
    """From the hub at direction `at`: the booth facing it, the grid and the train to 1937."""
    out = ["wait 2s"]
    goal = (at // 4 + 1) * 4  # the next time the hub faces the booth
    while at != goal:
        at += 1
        out += turn2(at)
    out += ["# The ticket booth: the route of the two tickets, the train."]
    grid = lines("booth_grid_level2")
    out += grid[index(grid, "tap on TicketBooth") :]
    out += ["# Out of the close-up and onto the train, to 1937.", "wait 2s", "tap 120 960",
            "expect event world_zoom_movement within 2s", "wait 2s"]
    change = lines("level_change")
    first = index(change, "tap on Train")
    change = change[index(change, "tap on Train", first) :]
    if sister != "brenna":
        change = [line.replace("Before_World_3_B", "Before_World_3_I") for line in change]
    return out + change + ["wait 3s"]


LEVEL2_KEYS = {
    "brenna": ["02.Key", "02.Night", "02.Zoomed", "02.ClockLid", "02.TrappedRaven",
               "02.GotLetter", "02.SendLetter", "02.PostBox", "02.Bells", "02.Barrel",
               "02.Rope", "02.Wine", "02.Lizzard", "02.Train"],
    "isolde": ["02.Key", "02.Night", "02.Zoomed", "02.ClockLid", "02.TrappedRaven",
               "02.PostBox", "02.Bells", "02.Barrel", "02.Rope", "02.Wine", "02.Lizzard",
               "02.Train"],
}


def read_back2(sister):
    out = [f"expect save {key} true" for key in LEVEL2_KEYS[sister]]
    return out + [f"expect save Brenna {'true' if sister == 'brenna' else 'false'}",
                  "expect save Level 2", "expect savebytes 1024"]


def run2(sister):
    road, at = walk2(sister, STEPS2[sister], 0)
    return start2(sister) + road + train2(sister, at)


def make2(sister):
    text = HEAD2.format(first="first" if sister == "brenna" else "second", road=ROAD2[sister])
    head = ["# scene: TitleScreen_New"] + ["# " + line for line in textwrap.wrap(text, 88)]
    out = run2(sister) + read_back2(sister)
    return "\n".join(head + out + [time_at_least(waited_in_levels(out, "Level2"))]) + "\n"


# The resume road of each sister: the steps of her first sitting, the keys it leaves saved,
# and the room script whose road shows them restored in the second sitting.
SITTINGS2 = {
    "brenna": {"steps": 2, "played": "the day shop's key and the night shop's clock machine",
               "keys": ["02.Key", "02.ClockLid", "02.TrappedRaven"],
               "restored": ("clock_machine_resume_brenna", "tap on Clockshop"),
               "shows": "the night shop shows the lid shut and the raven gone into the clock",
               "rest": "the post office, post box A, the basement"},
    "isolde": {"steps": 2, "played": "the post office's letter and key and post box A",
               "keys": ["02.Key", "02.PostBox"],
               "restored": ("resume_post_isolde", "tap on PostOffice"),
               "shows": "the post office shows her letter opened",
               "rest": "the night shop, the basement"},
}

STOP2_HEAD = ("The resume road of 1932, first run: a saved game of the {first} sister at the "
              "start of the level plays {played}, and the run ends there, with them saved. "
              "playthrough_level2_resume_{sister}.cws is the next run. Made from the room "
              "scripts by tools/make_playthrough.py; run that after changing them.")

RESUME2_HEAD = ("The resume road of 1932, second run, on the first run's data folder: the title "
                "offers to resume, the game starts in the hub where the first run left it, "
                "and {shows}; from there {rest}, the booth and the train into 1937. Made from "
                "the room scripts by tools/make_playthrough.py; run that after changing them.")


def comment(text):
    return ["# " + line for line in textwrap.wrap(text, 88)]


def first_part2(sister):
    return walk2(sister, STEPS2[sister][: SITTINGS2[sister]["steps"]], 0)


def make_stop2(sister):
    sitting = SITTINGS2[sister]
    road, at = first_part2(sister)
    out = start2(sister) + road
    out += [f"expect save {key} true" for key in sitting["keys"]]
    out += [f"expect save 02.Dir {at % 48}", "expect savebytes 1024"]
    head = STOP2_HEAD.format(first="first" if sister == "brenna" else "second",
                             played=sitting["played"], sister=sister)
    text = ["# scene: TitleScreen_New"] + comment(head) + out
    text.append(time_at_least(waited_in_levels(out, "Level2") + 1))
    return "\n".join(text) + "\n"


def make_resume2(sister):
    sitting = SITTINGS2[sister]
    first, at = first_part2(sister)
    out = ["wait 2", "expect active Resume", "tap on Resume", "expect scene Level2 within 2s",
           "expect room _02_Hub within 1s", f"expect save 02.Dir {at % 48}", "wait 3s",
           "# Restored, not played again."]
    name, start = sitting["restored"]
    out += part(name, start)
    road, at = walk2(sister, STEPS2[sister][sitting["steps"] :], at)
    out += road + train2(sister, at) + read_back2(sister)
    # The seconds of the first run go on counting in the second.
    played = waited_in_levels(start2(sister) + first, "Level2") + waited_in_levels(out, "Level2")
    head = RESUME2_HEAD.format(shows=sitting["shows"], rest=sitting["rest"])
    text = ["# scene: TitleScreen_New", f"# continues: playthrough_level2_stop_{sister}.cws"]
    text += comment(head) + out + [time_at_least(played)]
    return "\n".join(text) + "\n"


# Level 1937: from a saved game at its start to "TheEnd", the credits and the title. Each
# step is a room script's road after its own start in the hub, and ends in the hub again.
OUT3 = os.path.join(SCRIPTS, "level3")

HEAD3 = ("The whole of 1937 for the {first} sister, from a saved game at its start: the "
         "arrival in the hub; the clock shop's generator, the telegraph and the phone up its "
         "shelves; the house's cage and its bird; post boxes B and C; the world lamps round "
         "the hub and the gate; the save read back (every level-3 flag, a whole file); the "
         "tower's ladders and clock, the jar, the end texts, \"TheEnd\" with the minutes "
         "played, the credits and the title. Made from the room scripts by "
         "tools/make_playthrough.py; run that after changing them.")


def turn3(direction, back=False):
    # A swipe to the left turns the hub a quarter on; the direction counts on past 3.
    drag = "drag 400 700 1500 700" if back else "drag 1500 700 400 700"
    return [f"{drag} over 0.5s", "wait 2s", f"expect save 03.Dir {direction} within 2s"]


LEAVE3 = ["wait 2s", "tap 120 960", "expect room _03_Hub within 4s"]


def back_in_hub3(road):
    """The road, and the back button to the hub where the room script stays in its room."""
    if any(line.startswith("expect room _03_Hub") for line in road):
        return road
    return road + LEAVE3


def generator3(sister):
    return back_in_hub3(part("generator_" + sister, "tap on Clockshop"))


def shelves3(sister):
    # The telegraph, then the phone beside it, the camera still up the shelves; the
    # telegraph's answer plays out first, then down again to the back button.
    out = part("morse_" + sister, "tap on Clockshop") + ["wait 8s"]
    phone = lines("phone_" + sister)
    out += phone[index(phone, "drag 960 900 960 300") + 2 :]
    return out + ["wait 2s", "drag 960 300 960 900 over 0.4s"] + LEAVE3


def cage3(sister):
    # The bird's song takes the camera up to it: down again, where the back button shows.
    out = part("cage_" + sister, "tap on House")
    return out + ["wait 8s", "expect unblocked within 2s", "drag 960 300 960 900 over 0.4s"] + LEAVE3


def postboxes3(sister):
    return back_in_hub3(part("postboxes_" + sister, "tap on PostOffice"))


def lamps3(sister):
    text = lines("lamps_" + sister)
    return text[index(text, "expect room _03_Hub") + 2 :]


# Each sister's steps: (comment, the hub's direction it starts at, its road). The lamps
# end facing the tower (direction 4) with the gate open. Directions: 0 the tower, 1 the
# clock shop, 2 the post office and the house, 3 the house.
STEPS3 = {
    sister: [("# The clock shop: the generator.", 1, generator3),
             ("# Up the clock shop's shelves: the telegraph and the phone.", 1, shelves3),
             ("# The house: the cage and the bird.", 2, cage3),
             ("# The post office: boxes B and C.", 2, postboxes3),
             ("# The world lamps round the hub, and the gate.", lamp, lamps3)]
    for sister, lamp in (("brenna", 1), ("isolde", 0))
}

LEVEL3_KEYS = ["03.Generator", "03.Button", "03.Phone", "03.Cage", "03.BoxB", "03.BoxC",
               "03.Gate"]


def walk3(sister, at):
    out = []
    for note, goal, road in STEPS3[sister]:
        out.append("wait 2s" if at != goal else "wait 3s")
        while at != goal:
            back = goal < at
            at += -1 if back else 1
            out += turn3(at, back)
        out += [note] + road(sister)
    return out, 4


def read_back3(sister):
    out = [f"expect save {key} true" for key in LEVEL3_KEYS]
    return out + [f"expect save Brenna {'true' if sister == 'brenna' else 'false'}",
                  "expect save Level 2", "expect savebytes 1024"]


def end3(sister, minutes):
    """From the hub facing the open gate: the tower, the jar holding `minutes`, the end
    texts, "TheEnd" showing them, the credits and the title."""
    out = ["wait 2s", "# The tower: its ladders and clock, the jar, the end."]
    out += [line for line in part("tower_" + sister, "tap on Tower")
            if not line.startswith("expect text FinalJar/JarMinutes")
            and not line.startswith("expect text FinalScreen/Minutes")]
    jar = index(out, "tap on FinalJar")
    out.insert(jar + 2, f'expect text FinalJar/JarMinutes "{minutes}" within 3s')
    out.append(f"expect text FinalScreen/Minutes {minutes} within 1s")
    out.append(f"expect save Time at least {minutes * 60}")  # the minutes the save holds
    credits = part("the_end", "expect active FinalScreen/Links")
    if sister != "brenna":  # the intro clock's music is each sister's own
        credits = [line.replace("event amb_intro", "event ms_intro") for line in credits]
    return out + ["# The credits and the title."] + credits


# Seconds the level's expects hold the road past its waits up to the tower, as the runs
# measure them. The tower clock's minute hand shows the time played and strikes as it
# passes the hour: the saved game starts so that the sister enters the tower half a
# minute before her hour (as the tower scripts do), and the jar shows that hour's minutes.
SLACK3 = {"brenna": 56, "isolde": 56}
HOUR3 = {"brenna": 7200, "isolde": 3600}


def start3(sister, time):
    return [f"savefile Brenna={'true' if sister == 'brenna' else 'false'} Level=2 "
            f"01.Entered=true Time={time}", "wait 2", "tap on Resume",
            "expect scene Level3 within 3s", "expect room _03_Hub within 2s", "wait 2s"]


def make3(sister):
    road, _ = walk3(sister, 0)
    before_end = road + read_back3(sister)
    to_tower = waited_in_levels(start3(sister, 0) + before_end + ["wait 2s"], "Level3")
    time = HOUR3[sister] - 28 - int(to_tower) - SLACK3[sister]
    start = start3(sister, time)
    out = start + before_end + [time_at_least(time + waited_in_levels(start + road, "Level3"))]
    out += end3(sister, HOUR3[sister] // 60)
    text = HEAD3.format(first="first" if sister == "brenna" else "second")
    return "\n".join(["# scene: TitleScreen_New"] + comment(text) + out) + "\n"



# The game over two sittings in 1937: the first run, from a saved game at the level's start,
# plays the clock shop's generator and ends with it saved; the second, on its data folder,
# resumes from the title and plays on to the credits. The first run starts at no time played,
# so the tower clock does not strike; the jar is filled half a minute into a minute.
STOP3_HEAD = ("The resume road of 1937, first run: a saved game of the {first} sister at the "
              "start of the level, with no time played, plays the clock shop's generator, "
              "and the run ends there, with it saved. playthrough_level3_resume_{sister}.cws "
              "is the next run. Made from the room scripts by tools/make_playthrough.py; run "
              "that after changing them.")

RESUME3_HEAD = ("The resume road of 1937, second run, on the first run's data folder: the title "
                "offers to resume, the game starts in the hub facing the clock shop with the "
                "generator still saved; from there the shelves, the house, the post office, "
                "the lamps and the gate, the save read back, the tower, the jar and \"TheEnd\" "
                "with the minutes the save holds, the credits and the title. Made from the room "
                "scripts by tools/make_playthrough.py; run that after changing them.")


def first_part3(sister):
    out = []
    for note, goal, road in STEPS3[sister][:1]:
        out += ["wait 2s"] + turn3(goal) + [note] + road(sister)
    return out


def make_stop3(sister):
    out = start3(sister, 0) + first_part3(sister)
    out += ["expect save 03.Generator true", "expect save 03.Dir 1", "expect savebytes 1024"]
    out.append(time_at_least(waited_in_levels(out, "Level3")))
    head = STOP3_HEAD.format(first="first" if sister == "brenna" else "second", sister=sister)
    return "\n".join(["# scene: TitleScreen_New"] + comment(head) + out) + "\n"


def make_resume3(sister):
    first = start3(sister, 0) + first_part3(sister)
    out = ["wait 2", "expect active Resume", "tap on Resume", "expect scene Level3 within 3s",
           "expect room _03_Hub within 2s", "expect save 03.Dir 1",
           "expect save 03.Generator true", "wait 2s", "# Restored, not played again."]
    at = 1
    for note, goal, road in STEPS3[sister][1:]:
        out.append("wait 2s" if at != goal else "wait 3s")
        while at != goal:
            back = goal < at
            at += -1 if back else 1
            out += turn3(at, back)
        out += [note] + road(sister)
    out += read_back3(sister)
    played = waited_in_levels(first, "Level3") + waited_in_levels(out, "Level3")
    out.append(time_at_least(played))
    tower = end3(sister, 0)
    to_tower = ["expect scene Level3"] + tower[: index(tower, "tap on FinalJar")]
    to_jar = played + waited_in_levels(to_tower, "Level3")
    pause = (30 - int(to_jar) - SLACK3[sister]) % 60
    out += ["# Half a minute into a minute at the jar.", f"wait {pause}s"]
    minutes = (int(to_jar) + SLACK3[sister] + pause) // 60
    out += [line for line in end3(sister, minutes) if "tower_chime_light" not in line]
    head = RESUME3_HEAD
    text = ["# scene: TitleScreen_New", f"# continues: playthrough_level3_stop_{sister}.cws"]
    return "\n".join(text + comment(head) + out) + "\n"



# The whole game of each sister in one run, from a fresh data folder: the level parts
# joined, 1927's ending on the arrival in "Level2", 1932's on the arrival in "Level3".
OUT_GAME = os.path.join(SCRIPTS, "game")

HEAD_GAME = ("The whole game for the {first} sister, from a fresh data folder: the title and a "
             "new game; 1927 to the train (its save read back: every level-1 flag, a whole "
             "file); 1932 to the train (every level-2 flag); 1937 round the hub to the gate "
             "(every level-3 flag), the tower, the jar and \"TheEnd\" with the minutes the save "
             "holds, the credits and the title. The tower clock strikes only on the whole "
             "hour, which the game does not reach. Made from the room scripts by "
             "tools/make_playthrough.py; run that after changing them.")

# Seconds the whole game's expects hold the road past its waits up to the tower, as the
# runs measure them: the sister waits in the hub before the tower so that the jar is
# filled half a minute into a minute, and the minutes it shows stay when a road changes a
# little.
SLACK_GAME = {"brenna": 214, "isolde": 183}


def make_game(sister):
    one = first_half(sister) + second_half(sister)
    one.append(time_at_least(waited_in_levels(one)))
    road2, at = walk2(sister, STEPS2[sister], 0)
    two = road2 + train2(sister, at) + read_back2(sister)
    two.append(time_at_least(waited_in_levels(one + two)))
    road3, _ = walk3(sister, 0)
    three = road3 + read_back3(sister)
    three.append(time_at_least(waited_in_levels(one + two + three)))
    tower = end3(sister, 0)
    to_jar = waited_in_levels(one + two + three + tower[: index(tower, "tap on FinalJar")])
    pause = (30 - int(to_jar) - SLACK_GAME[sister]) % 60
    three += [f"# Half a minute into a minute at the jar.", f"wait {pause}s"]
    minutes = (int(to_jar) + SLACK_GAME[sister] + pause) // 60
    tower = [line for line in end3(sister, minutes) if "tower_chime_light" not in line]
    text = HEAD_GAME.format(first="first" if sister == "brenna" else "second")
    out = ["# scene: TitleScreen_New"] + comment(text) + ["# 1927."] + one + ["# 1932."] + two
    out += ["# 1937."] + three + tower
    return "\n".join(out) + "\n"



HEAD_MONKEY = ("Random taps, holds, swipes, keys, wheel notches and focus changes over the whole "
               "game of the {first} sister from a fixed seed: from the title, a new game to the "
               "arrival in 1927, then the monkey, kept to the level (no back key, no settings, "
               "no title buttons, no train out of it): nothing crashes, the game stays in "
               "1927, and once the input stops every input gate is clear within 10 seconds of "
               "game time. Made by tools/make_playthrough.py; run that after changing the new "
               "game's road.")


def make_monkey_game(sister):
    road = [line for line in lines("new_game_" + sister)[1:] if not line.startswith("#")]
    seed = 1937 if sister == "brenna" else 1938
    out = road + ["wait 2s", f"monkey 20000 seed {seed} stay", "expect scene Level1",
                  "expect unblocked within 10s"]
    text = HEAD_MONKEY.format(first="first" if sister == "brenna" else "second")
    return "\n".join(["# scene: TitleScreen_New"] + comment(text) + out) + "\n"


HEAD_MONKEY_LONG = ["# manual: a long run by hand; tools/test.sh does not play it. Play it with:",
                    "#   build/release/app/clockworld --scene TitleScreen_New --data-dir "
                    "$(mktemp -d) --device-time \"2026-12-27 20:00:00\" --script THIS"]
HEAD_MONKEY_LONG_TEXT = (
    "A long monkey over all three levels of the {first} sister from fixed seeds: from the "
    "title, a new game to the arrival in 1927 and the monkey there; then, back on the title, "
    "the save her arrival in 1932's hub writes, resumed, and the monkey in 1932; then the "
    "same for 1937. Each monkey is kept to its level (as in monkey_game_{sister}.cws): "
    "nothing crashes, the game stays in the level, and once the input stops every input "
    "gate is clear within 10 seconds of game time. Made by tools/make_playthrough.py.")
MONKEY_LONG_FRAMES = 100000
# The saves each sister's whole-game playthrough writes on arriving in the hubs of 1932
# and 1937: the flags of the levels before (the keys that are not false or 0), the level,
# the seconds played by then and the hubs' facings.
ARRIVAL_TIMES = {"brenna": {2: 182, 3: 381}, "isolde": {2: 151, 3: 322}}


def arrival_save(sister, level):
    keys = LEVEL1_KEYS[sister] + (LEVEL2_KEYS[sister] if level == 3 else [])
    dirs = " ".join(f"0{n}.Dir=4" for n in range(1, level))
    return (f"Brenna={'true' if sister == 'brenna' else 'false'} "
            + " ".join(f"{key}=true" for key in keys)
            + f" Level={level - 1} Time={ARRIVAL_TIMES[sister][level]} {dirs}")


def make_monkey_game_long(sister):
    road = [line for line in lines("new_game_" + sister)[1:] if not line.startswith("#")]
    base = 19270 if sister == "brenna" else 29270
    out = ["# 1927."] + road + ["wait 2s", f"monkey {MONKEY_LONG_FRAMES} seed {base} stay",
                                "expect scene Level1", "expect unblocked within 10s"]
    for level in (2, 3):
        out += [f"# {1922 + 5 * level}, from the save of the arrival in its hub, resumed.",
                "scene TitleScreen_New", "wait 2s",
                "savefile " + arrival_save(sister, level), "scene TitleScreen_New", "wait 2",
                "expect active Resume", "tap on Resume",
                f"expect scene Level{level} within 3s",
                f"expect room _0{level}_Hub within 3s", f"expect save Level {level - 1}",
                "wait 2s", f"monkey {MONKEY_LONG_FRAMES} seed {base + 50 * (level - 1)} stay",
                f"expect scene Level{level}", "expect unblocked within 10s"]
    text = HEAD_MONKEY_LONG_TEXT.format(first="first" if sister == "brenna" else "second",
                                        sister=sister)
    this = f"assets/scripts/game/monkey_game_long_{sister}.cws"
    head = ["# scene: TitleScreen_New"] + [line.replace("THIS", this) for line in HEAD_MONKEY_LONG]
    return "\n".join(head + comment(text) + out) + "\n"


# Stopped after every other level-2 puzzle too: the first run plays her first steps and ends,
# the second resumes on its data folder, finds their keys still saved and plays on to 1937.
# Named after the steps of the first run; the pairs above are the ones after two steps.
STEP_KEYS2 = {
    "day_shop": ["02.Key"],
    "night_shop": ["02.Night", "02.Zoomed", "02.ClockLid", "02.TrappedRaven"],
    "post_office": {"brenna": ["02.GotLetter", "02.SendLetter"], "isolde": ["02.Key"]},
    "post_box_a": ["02.PostBox"],
    "found_texts": ["02.Rope", "02.Wine", "02.Lizzard"],
    "basement": ["02.Bells", "02.Barrel"],
}

STEP_NAMES2 = {"day_shop": "the day shop", "night_shop": "the night shop",
               "post_office": "the post office", "post_box_a": "post box A",
               "found_texts": "the basement's found texts", "basement": "the basement"}


def keys_of2(sister, steps):
    out = []
    for _, _, road in steps:
        keys = STEP_KEYS2[road.__name__]
        out += keys[sister] if isinstance(keys, dict) else keys
    return out


def names_of2(steps):
    return ", ".join(STEP_NAMES2[road.__name__] for _, _, road in steps)


def stopped_after2(sister):
    return [n for n in range(1, len(STEPS2[sister]) + 1) if n != SITTINGS2[sister]["steps"]]


def make_stop_after2(sister, n):
    steps = STEPS2[sister][:n]
    road, at = walk2(sister, steps, 0)
    out = start2(sister) + road
    out += [f"expect save {key} true" for key in keys_of2(sister, steps)]
    out += [f"expect save 02.Dir {at % 48}", "expect savebytes 1024"]
    head = STOP2_HEAD.format(first="first" if sister == "brenna" else "second",
                             played=names_of2(steps), sister=sister)
    head = head.replace(f"resume_{sister}.cws", f"resume{n}_{sister}.cws")
    text = ["# scene: TitleScreen_New"] + comment(head) + out
    text.append(time_at_least(waited_in_levels(out, "Level2") + 1))
    return "\n".join(text) + "\n"


def make_resume_after2(sister, n):
    steps = STEPS2[sister][:n]
    first, at = walk2(sister, steps, 0)
    out = ["wait 2", "expect active Resume", "tap on Resume", "expect scene Level2 within 2s",
           "expect room _02_Hub within 1s", f"expect save 02.Dir {at % 48}", "wait 3s",
           "# Restored, not played again."]
    out += [f"expect save {key} true" for key in keys_of2(sister, steps)]
    road, at = walk2(sister, STEPS2[sister][n:], at)
    out += road + train2(sister, at) + read_back2(sister)
    played = waited_in_levels(start2(sister) + first, "Level2") + waited_in_levels(out, "Level2")
    rest = names_of2(STEPS2[sister][n:])
    head = RESUME2_HEAD.format(shows=f"what {names_of2(steps)} left is still saved",
                               rest=rest).replace("from there , ", "from there only ")
    text = ["# scene: TitleScreen_New", f"# continues: playthrough_level2_stop{n}_{sister}.cws"]
    text += comment(head) + out + [time_at_least(played)]
    return "\n".join(text) + "\n"


def main():
    check = "--check" in sys.argv[1:]
    stale = False
    made = {"playthrough_brenna": make("brenna"), "playthrough_isolde": make("isolde"),
            "playthrough_stop_brenna": make_stop(), "playthrough_resume_brenna": make_resume()}
    made2 = {"playthrough_level2_brenna": make2("brenna"),
             "playthrough_level2_isolde": make2("isolde"),
             "playthrough_level2_stop_brenna": make_stop2("brenna"),
             "playthrough_level2_resume_brenna": make_resume2("brenna"),
             "playthrough_level2_stop_isolde": make_stop2("isolde"),
             "playthrough_level2_resume_isolde": make_resume2("isolde")}
    for sister in ("brenna", "isolde"):
        for n in stopped_after2(sister):
            made2[f"playthrough_level2_stop{n}_{sister}"] = make_stop_after2(sister, n)
            made2[f"playthrough_level2_resume{n}_{sister}"] = make_resume_after2(sister, n)
    paths = [(os.path.join(OUT, n + ".cws"), t) for n, t in made.items()]
    paths += [(os.path.join(OUT2, n + ".cws"), t) for n, t in made2.items()]
    made3 = {"playthrough_level3_brenna": make3("brenna"),
             "playthrough_level3_isolde": make3("isolde")}
    for sister in ("brenna", "isolde"):
        made3[f"playthrough_level3_stop_{sister}"] = make_stop3(sister)
        made3[f"playthrough_level3_resume_{sister}"] = make_resume3(sister)
    paths += [(os.path.join(OUT3, n + ".cws"), t) for n, t in made3.items()]
    made_game = {"playthrough_game_brenna": make_game("brenna"),
                 "playthrough_game_isolde": make_game("isolde"),
                 "monkey_game_brenna": make_monkey_game("brenna"),
                 "monkey_game_isolde": make_monkey_game("isolde"),
                 "monkey_game_long_brenna": make_monkey_game_long("brenna"),
                 "monkey_game_long_isolde": make_monkey_game_long("isolde")}
    paths += [(os.path.join(OUT_GAME, n + ".cws"), t) for n, t in made_game.items()]
    for path, text in paths:
        if check:
            old = open(path).read() if os.path.exists(path) else ""
            if old != text:
                print(f"{path}: differs from the room scripts; run tools/make_playthrough.py")
                stale = True
        else:
            with open(path, "w") as f:
                f.write(text)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
