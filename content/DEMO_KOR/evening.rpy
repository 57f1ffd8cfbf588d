# The first affection event: an evening talk, and the way back to the stage.

label event_1:
    scene "bg_evening"
    music "music_room_evening"
    show "mirel_cozy_closed"
    "노을이 방 안을 주황빛으로 물들인다."
    voice "mirel_v_hmm"
    미렐 "벌써 저녁이네. 오늘 하루 정말 즐거웠어."
    playEffect("shake2")
    play "sfx_chime"
    미렐 "앗, 풍경이 또 울렸다. 바람이 세졌나 봐."
    show "mirel_surprised"
    effect "shake1"
    "덜컹! 바람에 창문이 크게 흔들렸다."
    show "mirel_sad"
    미렐 "…있잖아. 가끔은 이 방이 조금 넓게 느껴져."
    show "mirel_shy"
    미렐 "그래서 네가 와 주면 정말 기뻐."
    stop
    saveInt("event1", 1)
    "음악이 멎고, 시계 초침 소리만 조용히 들린다."
    menu:
        "내일 또 올게.":
            show "mirel_cozy_smile"
            voice "mirel_v_laugh"
            미렐 "응! 내일은 내가 쿠키 구워 둘게!"
            미렐 "잘 가. 조심해서 들어가!"
        stage "처음 화면으로 돌아간다.":
            jump stage_reload

label stage_reload:
    "무대를 처음부터 다시 준비한다."
    loadStageScene("engine")
