"""The files the game loads by name, relative to assets/.  The generators
write them; check_content.py verifies them."""

C = ["purple", "blue", "green", "red"]
DIRS = ["LEFT", "DOWN", "UP", "RIGHT"]

FILES = []
PREFIXES = {}


def img(*names):
    FILES.extend("shared/images/%s.png" % n for n in names)


def snd(*names):
    FILES.extend("shared/sounds/%s.ogg" % n for n in names)


def mus(*names):
    FILES.extend("shared/music/%s.ogg" % n for n in names)


def sheet(name, prefixes):
    img(name)
    FILES.append("shared/images/%s.xml" % name)
    PREFIXES["shared/images/%s.xml" % name] = list(prefixes)


# fonts, with their licences
FILES += ["fonts/lefont.ttf", "fonts/round.ttf", "fonts/pixel.otf", "fonts/mono.ttf",
          "fonts/LICENSE-fonts-dejavu-core.txt", "fonts/LICENSE-fonts-liberation2.txt",
          "fonts/LICENSE-fonts-freefont-otf.txt", "fonts/LICENSE-fonts-bebas-neue.txt"]

# play screen sounds and music
snd("hitsound", "missnote1", "missnote2", "missnote3", "intro3", "intro2", "intro1", "introGo",
    "scrollMenu", "confirmMenu", "cancelMenu", "bleh", "qbx_loss_sfx", "dialogue", "dialogueClose", "Metronome_Tick")
mus("menuTheme", "interlude", "lull", "gameOver", "gameOverEnd")

# notes, receptors, splashes
sheet("noteSkins/NOTE_assets",
      [c + "0" for c in C] + [c + " hold piece" for c in C] + [c + " hold end" for c in C]
      + ["arrow" + d for d in DIRS] + [d.lower() + " press" for d in DIRS] + [d.lower() + " confirm" for d in DIRS])
for s in ("noteSplashes/noteSplashes", "noteSplashes/noteSplashes-electric"):
    sheet(s, ["note splash %s %d" % (c, v) for v in (1, 2) for c in C])
    FILES.append("shared/images/%s.txt" % s)
img("pixelUI/noteSkins/NOTE_assets", "pixelUI/noteSkins/NOTE_assetsENDS")

# HUD
img("healthBar", "timeBar", "sick", "good", "bad", "shit", "combo", "ready", "set", "go")
img(*["num%d" % i for i in range(10)])
img("icons/icon-face", "icons/icon-bf", "icons/icon-gf", "icons/icon-dad",
    "icons/icon-pocklin1", "icons/icon-pocklin2", "icons/icon-pocklin3")

# characters: name -> animations the game plays
SING = ["sing" + d for d in DIRS]
MISS = [s + "miss" for s in SING]
CHARACTERS = {
    "bf": ["idle"] + SING + MISS + ["hey", "hurt"],
    "bf-dead": ["firstDeath", "deathLoop", "deathConfirm"],
    "gf": ["danceLeft", "danceRight"] + SING + ["cheer", "sad"],
    "dad": ["idle"] + SING,
    "pocklin1": ["idle"] + SING,
    "pocklin2": ["idle"] + SING,
    "pocklin3": ["idle"] + SING,
}
FILES += ["shared/characters/%s.json" % c for c in CHARACTERS]

# stages
STAGES = {
    "stage": ["stageback", "stagefront", "stage_light", "stagecurtains", "spotlight", "smoke"],
    "saffrastage": ["thestage/BGpocklin5", "thestage/BGwall4", "thestage/BGtvs3", "thestage/BGcounter2",
                    "thestage/BGbanner1", "thestage/multiply"],
}
FILES += ["shared/stages/%s.json" % s for s in STAGES]
sheet("soldierKilled1", ["soldier running", "soldier shot 1", "soldier shot 2"])
sheet("thestage/BGcounter2", ["counter"])
sheet("thestage/static", ["idle"])
sheet("thestage/tvBgAnimations", ["animations"])
FILES.append("videos/CS.mp4")

# the song
FILES += ["shared/data/tollgate/tollgate-easy.json", "shared/data/tollgate/tollgate.json", "shared/data/tollgate/tollgate-hard.json", "shared/data/tollgate/events.json",
          "songs/tollgate/Inst.ogg", "songs/tollgate/Voices-Player.ogg", "songs/tollgate/Voices-Opponent.ogg"]

# menu text and widgets
LETTERS = list("abcdefghijklmnopqrstuvwxyz") + list("áéíóúàèìòùâêîôûãëïõüäöåøæñçšžýÿß")
DIGITS = list("0123456789")
SYMBOLS = ["&", "(", ")", "[", "]", "*", "+", "-", "<", ">", "apostrophe", "quote", "exclamation", "question",
           "period", "start quote", "end quote", "_", "#", "$", "%", ":", ";", "@", "^", "comma", "back slash",
           "forward slash", "|"]


def is_letter(ch):
    o = ord(ch)
    return 65 <= o <= 90 or 97 <= o <= 122 or 192 <= o <= 214 or 216 <= o <= 246 or 248 <= o <= 255


ALPHA = []
for ch in LETTERS + DIGITS + SYMBOLS:
    ALPHA.append(ch + " bold")
    if len(ch) == 1 and is_letter(ch):
        ALPHA += [ch + " lowercase", ch + " uppercase"]
    else:
        ALPHA.append(ch + " normal")
sheet("alphabet", ALPHA)
sheet("alphabet_playstation", ["[ bold", "] bold", "[ normal", "] normal"])
sheet("checkboxanim", ["checkbox0", "checkbox anim reverse", "checkbox anim0", "checkbox finish"])
sheet("speech_bubble", ["speech bubble normal", "Speech Bubble Normal Open", "loud speech bubble",
                        "speech bubble loud open", "speech bubble middle", "Speech Bubble Middle Open",
                        "loud Speech Bubble middle", "speech bubble Middle loud open"])

# title, main menu, story, free play, credits, mods manager
FILES.append("shared/images/gfDanceTitle.json")
sheet("titleLogo", ["logo bump"])
sheet("gfDanceTitle", ["gfDance"])
sheet("titleEnter", ["ENTER IDLE", "ENTER PRESSED", "ENTER FREEZE"])
img("gridhall_logo", "titleBG", "mainMenu", "menuDesat", "menuBGs", "s", "creditsMenu")
FILES.append("shared/data/introText.txt")
for item in ("play", "credits", "options"):
    sheet("mainmenu/menu_" + item, [item + " basic", item + " white"])
sheet("campaign_menu_UI_assets", ["lock", "arrow left", "arrow right", "arrow push left", "arrow push right"])
img("menudifficulties/easy", "menudifficulties/normal", "menudifficulties/hard", "storymenu/tollgate",
    "storymenu/week1", "menubackgrounds/menu_stage")
for mc in ("bf", "gf", "dad"):
    FILES.append("shared/images/menucharacters/%s.json" % mc)
FILES += ["shared/weeks/weekList.txt", "shared/weeks/tollgate.json"]
CREDITS = ["saffra", "vale", "juniper", "oskar", "mirela", "tamsin"]
img(*["credits/" + c for c in CREDITS + ["missing_icon"]])
img("modsMenuButtons", "unknownMod", "zestray")

# options menus, editors, dialogue
img("optionsMenu", "controllertype", "noteColorMenu/copy", "noteColorMenu/paste", "noteColorMenu/palette",
    "noteColorMenu/colorWheel", "noteColorMenu/note", "noteColorMenu/notePixel", "Menu_Tracks", "eventArrow",
    "animatlas/images/pivot", "animatlas/images/indicator")
mus("offsetSong")
sheet("chart_quant", ["chart_quant"])
for portrait, sheet_name in (("bf", "BF_Dialogue"), ("pocklin", "Pocklin_Dialogue")):
    FILES.append("shared/images/dialogue/%s.json" % portrait)
    sheet("dialogue/" + sheet_name, ["%s %s %s" % (portrait, e, f) for e in ("talk", "happy", "worried") for f in ("talk", "idle")])

# pixel-stage forms of the countdown, ratings and their sounds
img(*["pixelUI/%s-pixel" % n for n in ["ready", "set", "go", "sick", "good", "bad", "shit", "combo"] + ["num%d" % i for i in range(10)]])
snd(*["%s-pixel" % n for n in ("intro3", "intro2", "intro1", "introGo")])
