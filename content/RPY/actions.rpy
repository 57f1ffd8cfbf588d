# Written by content/story/make_story.py; edit the tables or scenes there, then run it.
# Touch reactions and idle lines
