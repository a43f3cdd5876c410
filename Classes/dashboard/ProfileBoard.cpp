/*
 * Fills the profile board with the balances, play statistics, rank and portrait from the data
 * store. The free functions write into named nodes of the layout and keep no state of their own.
 * init() loads the layout and fills in everything except the portrait, the marks and the nickname,
 * which setProfileIcon() refreshes whenever the dashboard fetches the board. The balances can be
 * refreshed separately through showBalances().
 */
#include "dashboard/ProfileBoard.h"

#include "foundation/AvatarDB.h"
#include "foundation/MultiNumber.h"
#include "foundation/Screen.h"
#include "platform/core/Format.h"
#include "platform/scene/Sprite.h"
#include "repository/InfoRepository.h"
#include "repository/Tiers.h"

namespace orbit {
namespace {

/// Hours only when there are any, and no leading zeros.
std::string playTimeText(double playtime) {
    constexpr double kLongest = 1e12;
    // Clamped before the cast, because converting a double that does not fit into a long long is
    // undefined. A negative time counts as 0.
    const auto seconds = static_cast<long long>(std::clamp(playtime, 0., kLongest));
    const long long hours = seconds / 3600;
    // 3725 seconds give "1:2:5", and 59 seconds give "0:59".
    return (hours > 0 ? format("%lld:", hours) : "") + format("%lld:%lld", seconds / 60 % 60, seconds % 60);
}

/// The first time it counts up; a later balance takes the place of the count.
void showBalance(Node* holder, int balance) {
    constexpr auto kPictures = "number_40pt_", kBlank = "number_40pt_deactive_0.png";
    constexpr int kDigits = 6;
    constexpr float kSeconds = 1, kDelay = 1;
    if (!holder) return;
    // The child left by an earlier call is the only sign that the balance has been shown, so look
    // for it before removing it.
    const bool first = !holder->findChild("number");
    holder->removeChild("number");
    auto* number = holder->addChild(make<CMultiNumber>(), 0, "number");
    if (!first) return number->SetNumber(kPictures, kDigits, balance, kBlank, true);
    number->SetNumberAnimation(kPictures, kDigits, balance, kBlank, true);
    number->RunAnimation(kSeconds, kDelay);
}

void showStatistics(Node* layout, const sUserInfo& user) {
    setCaptions(nodeAt(layout, "title_node"),
                {{"played_tunes_6", 78}, {"playtime_7", 79}, {"fc_count_5", 80}, {"completion_4", 81}});
    setText(layout, "played_tunes", std::to_string(user.playcount));
    setText(layout, "playtime", playTimeText(user.playtime));
    setText(layout, "fc_count", std::to_string(user.fullcombocount));
    setText(layout, "completion", format("%d/%d", user.completion, user.playcount));
    setText(layout, "total_score", std::to_string(user.score));
    setText(layout, "local_rank", std::to_string(user.rank));
}

void showPromotionSeries(Node* layout, const sUserInfo& user, const Tier& tier) {
    // The marks show only while a ranked player stands at the border of a tier; otherwise they are
    // filled in but hidden.
    const bool running = tier.isRanked() && isAtTierBorder(user.rp, user.first_rp);
    for (const char* mark : kSeriesMarks) setVisible(layout, mark, running);
    showSeriesMarks(layout, user.up_play, user.up_win);
}

void showStanding(Node* layout, const sUserInfo& user) {
    // The tier follows first_rp and not rp, so points won or lost do not change the rank shown
    // until first_rp itself moves.
    const Tier tier = tierOf(user.first_rp);
    setText(layout, "total_rp", std::to_string(std::max(user.rp, 0)));
    // The points above first_rp are used directly as a percentage: 1230 with a first_rp of 1200
    // fills 30 percent.
    setPercent(layout, "rank_progbar/LoadingBar_2", static_cast<float>(user.rp) - user.first_rp);
    showSubStep(nodeAt(layout, "rank_numb"), tier.numeral(user.first_rp));
    showTier(nodeAt(layout, "rank_icon"), tier.name);
    setText(layout, "rankname", tier.caption(user.rp, user.first_rp));
    showPromotionSeries(layout, user, tier);
}

void showPortrait(Node* layout) {
    if (Node* icon = nodeAt(layout, "icon")) {
        icon->removeAllChildren();
        icon->setVisible(true);
        icon->addChild(make<Sprite>(equippedAvatar().getFileNameProfile()));
    }
    // By grade; a bronze card has no frame of its own.
    constexpr std::array kFrames{"basic_frame_node", "basic_frame_node", "silver_frame_node", "gold_frame_node"};
    // As an unsigned number a negative grade becomes huge, so the one comparison below catches
    // both ends of the range, and an unknown grade gets no frame.
    const auto grade = static_cast<size_t>(repository().GetEquippedAvatar().grade);
    showOnly(nodeAt(layout, "icon_node"), kFrames, grade < kFrames.size() ? kFrames[grade] : "");
}

}  // namespace

bool CProfileBoard::init() {
    m_layout = addChild(loadLayout(localizedLayout("profile.csb")));
    // The dashboard's getter calls setProfileIcon() on the board it gets, so the portrait is not
    // drawn here.
    if (!m_layout) return false;

    const sUserInfo user = repository().GetUserInfo();
    showBalances();
    showStatistics(m_layout, user);
    showStanding(m_layout, user);

    onTouch(m_layout, "Button_logout", this, &CProfileBoard::onLogoutButton);
    for (const char* name : {"Button_web", "Button_zdcharge", "Button_code"}) orbit::setVisible(m_layout, name, false);
    return true;
}

void CProfileBoard::showBalances() {
    // Read again on each call, so that a balance changed since init() is picked up.
    const sUserInfo user = repository().GetUserInfo();
    showBalance(nodeAt(m_layout, "form"), user.form);
    showBalance(nodeAt(m_layout, "zd"), user.zd);
}

void CProfileBoard::setProfileIcon() {
    showPortrait(m_layout);
    showMarks();
    orbit::setText(m_layout, "playername", repository().GetUserInfo().nick);
}

}  // namespace orbit
