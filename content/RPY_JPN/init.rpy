# Written by content/story/make_story.py; edit the scenes there, then run it.
# Names the texts share, and "init": every displayable (init_art). It shows nothing and waits
# for nothing, so the scheduler's first label follows at once.
define house = "ツタの家"
define bakery = "エリンのパン屋"

label init:
    call init_art
