/*
 * Keeps the record of the signed-in player in m_user: replaces it as a whole, raises its score and
 * edits the cards of its inventory. Cards are found by their inventory id, and the first match
 * counts. An id that no card has is no error: the edits then do nothing and the lookup returns a
 * default card.
 */
#include "repository/InfoRepository.h"
#include "repository/Lookup.h"
#include "repository/Numbers.h"

namespace orbit {

void CInfoRepository::SetUserInfo(const std::string& nick, int first_rp, int rp, int up_play, int up_win, int zd,
                                  int form, int score, int user_avatar, int rank, int playcount, double playtime,
                                  int fullcombocount, int completion, int ticket, int win, int lose,
                                  const std::string& nowday, const std::string& freestart, const std::string& freesong,
                                  const std::string& freechart, const std::vector<sAvatarInven>& avatar_inven,
                                  bool facebook, bool twitter, bool apple, bool google) {
    // noteNum has no parameter, so it is carried over from the old record. This works because the
    // new record is built completely before it is assigned to m_user.
    m_user = {.nick = nick,
              .first_rp = first_rp,
              .rp = rp,
              .up_play = up_play,
              .up_win = up_win,
              .zd = zd,
              .form = form,
              .rank = rank,
              .playcount = playcount,
              .playtime = playtime,
              .fullcombocount = fullcombocount,
              .completion = completion,
              .score = score,
              .user_avatar = user_avatar,
              .ticket = ticket,
              .win = win,
              .lose = lose,
              .noteNum = m_user.noteNum,
              .nowday = nowday,
              .freestart = freestart,
              .freesong = freesong,
              .freechart = freechart,
              .avatar_inven = avatar_inven,
              .facebook = facebook,
              .twitter = twitter,
              .apple = apple,
              .google = google};
}

// The sum stops at the ends of int instead of overflowing: 2147483647 plus 1 stays 2147483647. A
// negative score lowers the total.
void CInfoRepository::AddUserInfoScore(int score) { m_user.score = addClamped(m_user.score, score); }

void CInfoRepository::DelUserInfoAvatarInven(int idx) {
    auto& cards = m_user.avatar_inven;
    // The check against end() is required, since erasing end() is undefined. Only the list
    // changes; user_avatar keeps its id.
    if (const auto found = std::ranges::find(cards, idx, &sAvatarInven::idx); found != cards.end()) cards.erase(found);
}

void CInfoRepository::DelUserInfoAvatarLast() {
    // pop_back on an empty vector is undefined, hence the check.
    if (!m_user.avatar_inven.empty()) m_user.avatar_inven.pop_back();
}

// Returns a copy, so changing it does not reach the inventory. An unknown id gives a card whose
// idx is 0.
sAvatarInven CInfoRepository::GetAvatarFromInven(int idx) const {
    return copyOrDefault(findBy(m_user.avatar_inven, &sAvatarInven::idx, idx));
}

// Overwrites the card's experience and does not add to it; the caller passes the new total.
void CInfoRepository::SetAvatarInvenExp(int idx, int exp) {
    if (sAvatarInven* card = findBy(m_user.avatar_inven, &sAvatarInven::idx, idx)) card->invenExp = exp;
}

}  // namespace orbit
