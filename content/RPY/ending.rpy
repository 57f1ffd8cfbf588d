# Written by content/story/make_story.py; edit the tables or scenes there, then run it.
# The ending: one of nine, by affection, the questions, the confessions, an earlier ending and
# a last choice. Each records itself with endGame and shows its picture; then the round resets.

label event_10:
    scene "BG_Garden"
    music "ending_theme"
    show "A_default"
    "봄바람이 부는 저녁, 엘린이 마당 벤치에서 기다리고 있었다."
    voice "end_00"
    엘린 "와 줬구나. 오늘은 꼭 하고 싶은 이야기가 있었어."
    if completed:
        show "A_smile"
        엘린 "이상하지. 이 장면, 어디선가 본 것 같은 기분이 들어."
    엘린 "집 앞 벚나무에 꽃이 피었어. 우리가 함께 맞는 봄이야."
    if loveHigh:
        if WasCompleteAllConfessions:
            if doneAllQ:
                call ending_promise
            else:
                call ending_three
        elif doneAllQ:
            call ending_four
        elif doneAllQ1:
            call ending_five
        elif doneAllQ2:
            call ending_six
        elif completed:
            call ending_seven
        else:
            call ending_choice
    elif loveMid:
        call ending_eight
    else:
        call ending_nine
    hide "cg"
    show "A_smile"
    voice "end_99"
    엘린 "앞으로도 잘 부탁해. 우리 집에서, 같이."
    # The round ends here: progress goes back to the start, the "Complete" mark and the
    # player's own settings stay, and after the ending's screens the introduction plays again.
    "두 사람의 이야기는 여기까지. 그리고 다시 한번, 처음 만난 날의 봄이 찾아온다."
    newRound

# All questions and all confessions: a last choice between two happy endings.
label ending_promise:
    show "A_shy"
    voice "end_01"
    엘린 "너한테 열두 가지를 물어봤고, 내 비밀도 다 말했어. 이제 네 대답을 듣고 싶어."
    menu:
        "이 집에서 계속 같이 살자.":
            show "A_laugh"
            voice "end_11"
            엘린 "……응! 내일도, 내년에도, 이 집에서."
            hide "ellin"
            show "CG_Ending_1"
            endGame(1)
            "엔딩 1 「담쟁이 집의 봄」"
        "네 빵집, 같이 열자.":
            show "A_surprised"
            voice "end_21"
            엘린 "정말? 간판 옆에 네 이름도 나란히 쓸게!"
            hide "ellin"
            show "CG_Ending_2"
            endGame(2)
            "엔딩 2 「[bakery]의 첫 손님」"
    엘린 "고마워. 정말로."

# Every confession, but some questions never asked.
label ending_three:
    show "A_smile"
    if WasCompleteConfession4:
        엘린 "일 년 전 편지에 쓴 마음, 지금도 그대로야."
    voice "end_31"
    엘린 "그래도 아직 너에 대해 모르는 게 많아. 앞으로 천천히 물어볼게."
    hide "ellin"
    show "CG_Ending_3"
    endGame(3)
    "엔딩 3 「아직 남은 질문」"

# Every question, but not every secret told.
label ending_four:
    show "A_shy"
    voice "end_41"
    엘린 "너에 대해선 이제 다 아는 것 같아. 그런데 나는 아직 말 못 한 게 있어."
    엘린 "그건 다음 봄에 말할게. 기다려 줄래?"
    hide "ellin"
    show "CG_Ending_4"
    endGame(4)
    "엔딩 4 「다음 봄의 약속」"

# The first six questions only.
label ending_five:
    show "A_smile"
    if DoneQ1:
        엘린 "처음에 물어봤던 좋아하는 계절, 기억나?"
    voice "end_51"
    엘린 "처음 만났을 때부터 지금까지, 하나하나 다 기억하고 있어."
    hide "ellin"
    show "CG_Ending_5"
    endGame(5)
    "엔딩 5 「처음의 기억」"

# The last six questions only.
label ending_six:
    show "A_smile"
    if DoneQ12:
        엘린 "이 집에서 제일 좋아하는 곳, 나도 같은 곳이야."
    voice "end_61"
    엘린 "요즘의 우리를 많이 알게 됐어. 이제 예전 얘기도 들려줘."
    hide "ellin"
    show "CG_Ending_6"
    endGame(6)
    "엔딩 6 「지금부터의 우리」"

# A second spring: an ending reached before, and little asked this time.
label ending_seven:
    show "A_laugh"
    voice "end_71"
    엘린 "왠지 우리, 이 봄을 한 번 더 맞는 것 같아. 그래도 몇 번이든 좋아."
    hide "ellin"
    show "CG_Ending_7"
    endGame(7)
    "엔딩 7 「두 번째 봄」"

# Few questions, few secrets: the player chooses how the spring goes on.
label ending_choice:
    show "A_default"
    엘린 "우리, 앞으로 어떻게 지내면 좋을까?"
    menu:
        "지금처럼, 좋은 친구로.":
            call ending_eight
        "각자의 꿈을 응원하자.":
            call ending_nine

# Good housemates.
label ending_eight:
    show "A_smile"
    voice "end_81"
    엘린 "지금처럼 같이 밥 먹고, 같이 웃고. 그게 제일 좋은 것 같아."
    hide "ellin"
    show "CG_Ending_8"
    endGame(8)
    "엔딩 8 「좋은 이웃, 좋은 친구」"

# Each to their own dream, with a promise to meet again.
label ending_nine:
    show "A_sad"
    voice "end_91"
    엘린 "나, 제빵 학교에 가려고 해. 이 집을 떠나게 되겠지만……"
    show "A_smile"
    엘린 "첫 빵은 꼭 너한테 보낼게. 약속이야."
    hide "ellin"
    show "CG_Ending_9"
    endGame(9)
    "엔딩 9 「각자의 봄」"
