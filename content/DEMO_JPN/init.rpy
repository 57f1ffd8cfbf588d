# Names shared by the story texts, and the "init" label that defines every
# displayable of the demo by sprite name. Layer positions: content/sprites/README.md.

define heroine = "ミレル"
define room = "[heroine]の部屋"
define cups = 2
define flower = "デイジー"

label init:
    defineDisplayable("bg_room_day", "bg_day", "bg")
    defineDisplayable("bg_room_evening", "bg_evening", "bg")
    defineDisplayable("prop_teacup", "teacup", "prop")
    composite3(800, 1400, "mirel_body", 0, 0, "mirel_face_base", 240, 90, "mirel_face_smile", 270, 240, "mirel_smile", "mirel")
    composite3(800, 1400, "mirel_body", 0, 0, "mirel_face_base", 240, 90, "mirel_face_surprised", 270, 240, "mirel_surprised", "mirel")
    composite3(800, 1400, "mirel_body", 0, 0, "mirel_face_base", 240, 90, "mirel_face_sad", 270, 240, "mirel_sad", "mirel")
    composite3(800, 1400, "mirel_body", 0, 0, "mirel_face_base", 240, 90, "mirel_face_closed", 270, 240, "mirel_closed", "mirel")
    composite4(800, 1400, "mirel_body", 0, 0, "mirel_face_base", 240, 90, "mirel_face_smile", 270, 240, "mirel_blush", 290, 360, "mirel_shy", "mirel")
    composite2(800, 1400, "mirel_clothes", 0, 0, "mirel_face_smile", 270, 240, "mirel_cozy_smile", "mirel")
    composite2(800, 1400, "mirel_clothes", 0, 0, "mirel_face_closed", 270, 240, "mirel_cozy_closed", "mirel")
