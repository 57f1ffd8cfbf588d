# Written by content/story/make_story.py; edit the tables or scenes there, then run it.
# Touch reactions and idle lines
label action_9_0_0:
    show "A_smile"
    엘린 "있잖아, 오늘도 고마워."

label action_9_0_1:
    show "B_sleepy"
    엘린 "조금만 기대도 될까……? 아, 어깨 말고 쿠션에."

label action_9_1_0:
    show "B_shy"
    "머리 위에 손을 톡 얹었다."
    엘린 "너한테는 언제든 쓰다듬받고 싶어."
    엘린 "……고마워."

label action_9_1_1:
    show "A_smile"
    "헝클어진 앞머리를 정리해 주었다."
    엘린 "이렇게 있으면 세상이 조용해지는 것 같아."
    엘린 "오늘도 힘내자."

label action_9_1_2:
    show "B_laugh"
    "머리를 토닥토닥 두드렸다."
    엘린 "헤헤, 오늘의 쓰다듬기 할당량 달성!"
    show "B_smile"
    엘린 "이런 거, 좋다."

label action_9_1_3:
    show "A_smile"
    "엘린의 머리를 살며시 쓰다듬었다."
    엘린 "고마워. 정말 좋아."
    show "A_laugh"
    엘린 "자, 이제 차 마시러 가자."

label action_9_2_0:
    show "B_shy"
    "엘린의 입술 쪽으로 손가락을 가져갔다."
    엘린 "너라도 입은 안 돼. 내 마음이 준비될 때까지 기다려 줘."
    show "B_laugh"
    엘린 "아하하, 그렇게 미안한 표정 안 지어도 돼."

label action_9_2_1:
    show "A_pout"
    "장난스럽게 얼굴에 손을 가까이 댔다."
    엘린 "안 돼. 그래도 네가 싫은 건 아니야."
    show "A_default"
    엘린 "서로 편한 선을 지키면 더 친해질 수 있어."

label action_9_2_2:
    show "B_smile"
    "입가에 묻은 걸 떼어 주려는 척했다."
    엘린 "그 대신 오늘은 손을 꼭 잡아 줄게."
    엘린 "대신 간식 나눠 먹자. 그걸로 화해!"

label action_9_2_3:
    show "A_default"
    "입가에 손을 뻗었다."
    엘린 "우리 사이에도 지킬 건 지키자."
    show "A_pout"
    엘린 "다음엔 진짜 옐로카드야."

label action_9_3_0:
    show "B_pout"
    "옷에 붙은 실밥을 떼려다 손이 너무 가까이 갔다."
    엘린 "아무리 좋아해도 그건 안 돼."
    show "B_default"
    엘린 "서로 편한 선을 지키면 더 친해질 수 있어."

label action_9_3_1:
    show "A_default"
    "손을 뻗었다가 엘린이 한 걸음 물러섰다."
    엘린 "네가 날 존중해 주는 거 알아. 그러니까 손은 여기."
    show "A_smile"
    엘린 "대신 간식 나눠 먹자. 그걸로 화해!"

label action_9_3_2:
    show "B_shy"
    "어깨를 두드리려던 손이 빗나갔다."
    엘린 "장난이지? ……장난이어도 안 돼."
    show "B_pout"
    엘린 "다음엔 진짜 옐로카드야."

label action_9_3_3:
    show "A_smile"
    "무심코 손을 뻗었는데, 하필 닿으면 안 되는 쪽이었다."
    엘린 "안 돼. 대신 꼭 안아 줄게. 어깨만!"
    show "A_default"
    엘린 "알았으면 됐어. 자, 다시 사이좋게 지내자."

label action_9_4_0:
    show "B_pout"
    "무릎을 톡 건드렸다."
    엘린 "좋아하는 사람이라도 다리는 안 돼."
    show "B_smile"
    엘린 "대신 간식 나눠 먹자. 그걸로 화해!"

label action_9_4_1:
    show "A_smile"
    "다리에 손이 닿을 뻔했다."
    엘린 "대신 오늘 밤 산책 같이 가 줄래?"
    show "A_pout"
    엘린 "다음엔 진짜 옐로카드야."

label action_9_4_2:
    show "B_default"
    "발치에 쭈그려 앉아 손을 내밀었다."
    엘린 "그 손은 내 손 잡는 데 써 줘."
    엘린 "알았으면 됐어. 자, 다시 사이좋게 지내자."

label action_9_4_3:
    show "A_laugh"
    "엘린의 다리 쪽으로 손을 뻗었다."
    엘린 "안 돼애. 간지러워!"
    show "A_smile"
    엘린 "머리 쓰다듬는 거나 손 잡는 건 괜찮아."

label action_9_6_0:
    show "B_shy"
    "내민 손에 엘린이 손을 포갰다."
    엘린 "네 손 잡고 있으면 어디든 갈 수 있을 것 같아."
    show "B_smile"
    엘린 "다음엔 내가 해 줄 차례야."

label action_9_6_1:
    show "A_smile"
    "엘린의 손끝을 톡 건드렸다."
    엘린 "앞으로도 이렇게 손 잡고 걷자."
    show "A_laugh"
    엘린 "헤헤, 기분 좋다."

label action_9_6_2:
    show "B_smile"
    "하이파이브를 하듯 손을 들었다."
    엘린 "따뜻하다…… 고마워."
    show "B_shy"
    엘린 "……고마워."

label action_9_6_3:
    show "A_laugh"
    "엘린의 손을 살며시 잡았다."
    엘린 "헤헤, 오늘은 내가 먼저 놓지 않을 거야."
    show "A_smile"
    엘린 "오늘도 힘내자."

label action_9_7_0:
    show "B_pout"
    "뒤에서 장난스럽게 엘린을 툭 치려 했다."
    엘린 "좋아해도 그건 안 돼. 알지?"
    show "B_smile"
    엘린 "머리 쓰다듬는 거나 손 잡는 건 괜찮아."

label action_9_7_1:
    show "A_default"
    "옆구리를 간지럽히려는 듯 손을 뻗었다."
    엘린 "날 아껴 준다면 거기는 참아 줘."
    show "A_pout"
    엘린 "이번 한 번만 봐줄게."

label action_9_7_2:
    show "B_smile"
    "허리춤에 손을 얹으려 했다."
    엘린 "대신 손 잡고 나란히 서자."
    show "B_laugh"
    엘린 "아하하, 그렇게 미안한 표정 안 지어도 돼."

label action_9_7_3:
    show "A_laugh"
    "엘린의 허리 쪽으로 손이 갔다."
    엘린 "안 돼! 간지럽단 말이야."
    show "A_default"
    엘린 "서로 편한 선을 지키면 더 친해질 수 있어."
