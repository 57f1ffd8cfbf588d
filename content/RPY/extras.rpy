# Written by content/story/make_story.py; edit the tables or scenes there, then run it.
# Extra dialogues
label extra_dialogue_0:
    scene "BG_Corridor"
    play "sfx_knock"
    "똑똑, 현관문을 두드리는 소리."
    show "A_surprised"
    엘린 "택배 왔나 봐! ……어, 옆집 할머니께서 귤을 주셨어."
    show "A_smile"
    엘린 "답례로 내일 쿠키 구워서 갖다드리자."

label extra_dialogue_1:
    scene "BG_DiningRoom"
    play "sfx_pop"
    show "B_surprised"
    엘린 "앗, 토스터에서 빵 튀어나왔다!"
    show "B_laugh"
    엘린 "매번 깜짝 놀라. 알면서도 놀라."

label extra_dialogue_2:
    scene "BG_Playroom"
    play "sfx_chime"
    "창가의 풍경이 바람에 딸랑거린다."
    show "A_smile"
    엘린 "이 소리 들으면 여름이 온 것 같아."

label extra_dialogue_3:
    scene "BG_Garden"
    show "B_surprised"
    엘린 "저기 봐, 나비가 빨래 위에 앉았어."
    show "B_smile"
    엘린 "쉿, 날아갈 때까지 조금만 기다리자."

label extra_dialogue_4:
    scene "BG_Corridor"
    play "sfx_door"
    "바람에 현관문이 쾅 하고 닫혔다."
    show "A_surprised"
    엘린 "깜짝이야! 문 닫힘 방지 고무 사 와야겠다."

label extra_dialogue_5:
    scene "BG_DiningRoom"
    show "B_pout"
    엘린 "으, 양파 썰다가 눈물 나."
    show "B_laugh"
    엘린 "슬픈 거 아니야! 양파 탓이야!"

label extra_dialogue_6:
    scene "BG_Playroom"
    "텔레비전에서 내일 날씨 예보가 나온다."
    show "A_smile"
    엘린 "내일은 맑대. 이불 빨래 하기 딱 좋겠다."

label extra_dialogue_7:
    scene "BG_Stair"
    show "B_sad"
    엘린 "계단에서 양말 한 짝 주웠는데, 나머지 한 짝이 없어."
    show "B_laugh"
    엘린 "양말 실종 사건이야. 탐정 놀이 해 볼까?"

label extra_dialogue_8:
    scene "BG_Garden"
    show "A_smile"
    엘린 "방울토마토 첫 열매가 빨갛게 익었어!"
    엘린 "반으로 나눠 먹자. 자, 너 한 입, 나 한 입."

label extra_dialogue_9:
    scene "BG_Playroom"
    show "B_sleepy"
    엘린 "소파가 너무 푹신해서 일어날 수가 없어……"
    show "B_laugh"
    엘린 "손 좀 잡아 당겨 줘. 영차!"

label extra_dialogue_10:
    scene "BG_DiningRoom"
    play "sfx_chime"
    "전자레인지가 띵 하고 울린다."
    show "A_smile"
    엘린 "어제 남은 떡 데웠어. 꿀 찍어 먹자."

label extra_dialogue_11:
    scene "BG_Corridor"
    show "B_surprised"
    엘린 "현관에 거미가 있어! ……아주 작은 거."
    show "B_smile"
    엘린 "죽이지 말고 밖으로 보내 주자. 종이컵 가져올게."

label extra_dialogue_12:
    scene "BG_Playroom"
    show "A_default"
    엘린 "라디오에서 옛날 노래 나온다. 우리 엄마가 좋아하던 노래야."
    show "A_smile"
    엘린 "따라 부르면 나도 모르게 가사가 다 생각나."

label extra_dialogue_13:
    scene "BG_DiningRoom"
    show "B_pout"
    엘린 "잼 뚜껑이 안 열려…… 너무 꽉 닫혔어."
    "뚜껑을 받아 돌리자 퐁 하고 열렸다."
    show "B_laugh"
    엘린 "우와, 힘 세다! 내가 반쯤 열어 놓은 덕분이지만."

label extra_dialogue_14:
    scene "BG_Garden"
    show "A_smile"
    엘린 "바람이 좋아서 빨래가 벌써 다 말랐어."
    엘린 "햇볕 냄새 나지? 이 냄새 참 좋아."

label extra_dialogue_15:
    scene "BG_Stair"
    show "B_surprised"
    엘린 "2층 창문으로 무지개 보여! 빨리 와!"
    show "B_smile"
    엘린 "……벌써 희미해졌다. 그래도 같이 봐서 좋다."

label extra_dialogue_16:
    scene "BG_Playroom"
    show "A_default"
    엘린 "퍼즐 마지막 한 조각이 없어졌어."
    "소파 쿠션 밑을 들추자 작은 조각이 나왔다."
    show "A_laugh"
    엘린 "찾았다! 완성의 영광은 너한테 줄게."

label extra_dialogue_17:
    scene "BG_DiningRoom"
    show "B_smile"
    엘린 "오늘 저녁은 뭘 해 먹을지 제비뽑기로 정하자."
    엘린 "……'냉장고 털기'가 나왔네. 현실적이다."

label extra_dialogue_18:
    scene "BG_Corridor"
    play "sfx_knock"
    "누군가 현관문을 두드린다."
    show "A_laugh"
    엘린 "아, 그거 나야. 열쇠를 안에 두고 나갔지 뭐야."

label extra_dialogue_19:
    scene "BG_Garden"
    show "B_sleepy"
    엘린 "벤치에서 햇볕 쬐고 있으니까 고양이가 된 기분이야."
    show "B_smile"
    엘린 "너도 옆에 앉아 봐. 따뜻해."

label extra_dialogue_20:
    scene "BG_Corridor"
    show "B_default"
    엘린 "신발장 윗칸 비워 뒀어. 네 거 둬."
    show "B_smile"
    엘린 "필요한 거 있으면 언제든 말해."

label extra_dialogue_21:
    scene "BG_DiningRoom"
    show "A_default"
    엘린 "냉장고 왼쪽 칸은 내 거, 오른쪽 칸은 네 거. 괜찮지?"
    show "A_laugh"
    엘린 "물론 맛있는 건 가운데서 나눠 먹는 거고."

label extra_dialogue_22:
    scene "BG_Playroom"
    show "B_shy"
    엘린 "텔레비전 리모컨은 공용이야. 싸우지 말자?"

label extra_dialogue_23:
    scene "BG_Corridor"
    show "A_default"
    엘린 "밤에 늦게 들어오면 복도 불 켜 놓을게."
    show "A_smile"
    엘린 "깜깜한 집에 들어오면 쓸쓸하잖아."

label extra_dialogue_24:
    scene "BG_DiningRoom"
    show "B_surprised"
    엘린 "어, 설거지 해 놨어? 고마워!"
    show "B_smile"
    엘린 "다음은 내 차례야."

label extra_dialogue_25:
    scene "BG_Stair"
    show "A_default"
    엘린 "계단 난간이 좀 흔들려. 조심해."
    show "A_smile"
    엘린 "집주인 아저씨한테 고쳐 달라고 말해 뒀어."

label extra_dialogue_26:
    scene "BG_Playroom"
    show "B_shy"
    엘린 "같이 사는 거, 처음엔 긴장했는데 생각보다 편하다."

label extra_dialogue_27:
    scene "BG_Playroom"
    show "A_smile"
    엘린 "우리 다음 달에 집들이 할까? 친구 몇 명만 불러서."
    show "A_laugh"
    엘린 "메뉴는 내가 정할게. 설거지는 같이!"

label extra_dialogue_28:
    scene "BG_DiningRoom"
    show "B_smile"
    엘린 "네가 좋아하는 반찬, 이제 다 외웠어."

label extra_dialogue_29:
    scene "BG_Garden"
    show "A_default"
    엘린 "마당에 해바라기 심어 볼까? 여름에 키가 나만큼 클 거야."
    show "A_smile"
    엘린 "씨앗은 반반 나눠서 심자."

label extra_dialogue_30:
    scene "BG_Corridor"
    show "B_laugh"
    엘린 "현관에 네 우산이랑 내 우산이 나란히 있는 거 보니까 웃기다."

label extra_dialogue_31:
    scene "BG_Playroom"
    show "A_sleepy"
    엘린 "영화 보다가 잠들면 담요 덮어 줘."
    show "A_smile"
    엘린 "대신 네가 잠들면 내가 덮어 줄게."

label extra_dialogue_32:
    scene "BG_DiningRoom"
    show "B_smile"
    엘린 "이번 주말에 같이 김치 담가 볼래? 할머니 비법 있어."

label extra_dialogue_33:
    scene "BG_Stair"
    show "A_default"
    엘린 "계단참 여기, 햇볕이 제일 잘 들어."
    show "A_smile"
    엘린 "여기 작은 의자 두 개 놓을까?"

label extra_dialogue_34:
    scene "BG_Garden"
    show "B_laugh"
    엘린 "마당 고양이가 드디어 내 손에서 간식 먹었어!"

label extra_dialogue_35:
    scene "BG_Playroom"
    show "A_shy"
    엘린 "너 없을 때 집이 너무 조용해서 라디오 켜 놨어."

label extra_dialogue_36:
    scene "BG_Corridor"
    show "B_smile"
    엘린 "현관에 작은 칠판 걸었어. 서로 메모 남기자."
    show "B_laugh"
    엘린 "첫 메모는 '우유 사 오기'야."

label extra_dialogue_37:
    scene "BG_Garden"
    show "A_smile"
    엘린 "이 집에서 맞는 두 번째 봄이네."
    show "A_shy"
    엘린 "세 번째 봄도, 네 번째 봄도 같이 맞자."

label extra_dialogue_38:
    scene "BG_Bed"
    show "B_sleepy"
    엘린 "오늘 하루 좋았어. 잘 자. 내일 아침에 봐."

label extra_dialogue_39:
    scene "BG_DiningRoom"
    show "A_smile"
    엘린 "찻잔 두 개 꺼내는 게 이제 습관이 됐어."

label extra_dialogue_40:
    scene "BG_Stair"
    show "B_shy"
    엘린 "계단 올라가는 발소리만 들어도 너인 줄 알아."
    show "B_laugh"
    엘린 "세 번째 칸 삐걱 소리까지 똑같거든."

label extra_dialogue_41:
    scene "BG_Playroom"
    show "A_smile"
    엘린 "우리 사진 액자에 넣어서 거실에 걸었어."
    show "A_shy"
    엘린 "……잘 나왔지?"
