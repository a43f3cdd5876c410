// Paying for a chart: ZD through two popups, Form by holding a button.

#include "foundation/ChartBadges.h"
#include "network/Commands.h"
#include "platform/ui/MessageBox.h"
#include "repository/ChartAccess.h"
#include "repository/Numbers.h"
#include "selectmusic/SelectMusicCommon.h"

namespace orbit {

using namespace selectmusic;

namespace {

constexpr auto kOfferLayout = "Chart_popup.csb", kOffer = "UnlockZdPopup";
constexpr auto kReceiptLayout = "Chart_confirm.csb", kReceipt = "UnlockZdPopupConfirm";
constexpr auto kPurchaseEffect = "chart_purchase_fx.csb", kCancelEffect = "chart_cancel_fx.csb";
constexpr auto kZdButton = "ZDlock/unlock_zd_button", kFormButton = "LockNode/unlock_form_button";
constexpr int kPurchaseText = 147, kDeclineText = 148;

constexpr auto kChargeTimer = "charge";
// The timer only sets how often the hold is counted. The amount comes from the elapsed time, so
// the pace does not depend on the frame rate: 500 points take 2.5 s.
constexpr float kEveryFrame = 0.001f, kChargePerSecond = 200;
constexpr float kTransitionSeconds = 3.84f;

Node* openChartPopup(Node& scene, const char* layout, const char* name, const sChartInfo& chart) {
    // An older popup of the same name goes first, so that a later findChild by that name meets the
    // new one.
    scene.removeChild(name);
    Node* popup = addPopup(scene, layout, name);
    // The song is looked up from the chart, so title, artist and genre belong to the chart passed
    // in.
    const sSongInfo song = repository().GetSongInfoFromChartId(chart.chartidx);
    setText(popup, "Genre", song.genre);
    setText(popup, "SongTitle", song.name);
    setText(popup, "Artist", song.artist);
    setText(popup, "chart_name", chart.chaeboname + " By " + chart.creater);
    setText(popup, "BPM", std::to_string(chart.bpm));
    setText(popup, "chart_level/Level", std::to_string(chart.level));
    showDifficultyPlate(nodeAt(popup, "chart_level/LevelBG"), Convert(chart.levelname));
    playFrames(popup, layout, kOpening);
    return popup;
}

}  // namespace

void CSelectMusicScene::OnUnlockZdButton(Widget* sender, TouchEvent event) {
    if (event != TouchEvent::Ended) return;
    // Switched off at once, so that a second tap cannot open another offer. UnlockZdPopupCancel
    // and OnChartsAddZDFaild switch it on again; after a successful purchase playUnlockTransition
    // keeps it off.
    sender->setEnabled(false);
    Node* popup = openChartPopup(*this, kOfferLayout, kOffer, m_SelectChart);
    setCaptions(popup, {{"chart_header_text", 228},
                        {"originalprice_label", 229},
                        {"ticket_label", 230},
                        {"totalprice_label", 231},
                        {"discount_label", 232}});
    for (const char* name : {"discount_label", "discount_numb", "zd_headericon_40_0_0"}) {
        orbit::setVisible(popup, name, false);
    }
    // Both prices show the same sum because no discount applies here. The number is padded to six
    // digits, so 300 reads 000300.
    for (const char* name : {"originalprice_numb", "totalprice_numb"}) {
        orbit::setText(popup, name, format("%06d", m_SelectChart.point));
    }
    setUpPopupButton(nodeAt(popup, "Button_purchase"), "purchase_fx/purchase_text", kPurchaseText, kPurchaseEffect,
                     std::bind_front(&CSelectMusicScene::UnlockZdPopupOk, this));
    setUpPopupButton(nodeAt(popup, "Button_cancel"), "cancel_fx/cancel_text", kDeclineText, kCancelEffect,
                     std::bind_front(&CSelectMusicScene::UnlockZdPopupCancel, this));
}

void CSelectMusicScene::UnlockZdPopupOk(Widget* sender, TouchEvent event) {
    if (!isPopupAnswer(sender, event, kPurchaseEffect)) return;
    closePopup(findChild(kOffer), kOfferLayout, kGoneAtOnce);
    // The button behind the popup stays off while the request is under way. The answer comes back
    // through OnChartsAddZDSuccess or OnChartsAddZDFaild.
    network().sendChartAddZD(m_nShowChartIdx, m_SelectChart.point);
}

void CSelectMusicScene::UnlockZdPopupCancel(Widget* sender, TouchEvent event) {
    if (!isPopupAnswer(sender, event, kCancelEffect)) return;
    setEnabled(songPanel(), kZdButton, true);
    closePopup(findChild(kOffer), kOfferLayout, kGoneSoon);
}

// Reached once the server has accepted the payment for a ZD chart. The unlock transition waits
// until the player has answered this popup.
void CSelectMusicScene::confirmZdUnlock() {
    Node* popup = openChartPopup(*this, kReceiptLayout, kReceipt, m_SelectChart);
    setCaptions(popup, {{"chartconfirm_headtext", 241}});
    setUpPopupButton(nodeAt(popup, "Button_yes"), "yes_animation/yes_text", kYesText, kYesEffect,
                     std::bind_front(&CSelectMusicScene::UnlockZdPopupConfirmOk, this));
}

void CSelectMusicScene::UnlockZdPopupConfirmOk(Widget* sender, TouchEvent event) {
    if (!isPopupAnswer(sender, event, kYesEffect)) return;
    closePopup(findChild(kReceipt), kReceiptLayout, kGoneSoon);
    playUnlockTransition();
}

void CSelectMusicScene::OnUnlockButton(Widget* sender, TouchEvent event) {
    if (m_nShowChartIdx < 0) return;
    // Taken afresh before the event is handled, because beginHold starts counting from this
    // amount.
    m_MyChart = {.chart_idx = m_nShowChartIdx, .point = amountPaid(m_nShowChartIdx)};
    if (event == TouchEvent::Began) beginHold();
    if (event == TouchEvent::Ended) {
        endHold();
        // The hold counts in fractions but whole points are sent. With 100 paid before and half a
        // second of holding, the count stands at 200 and 100 is sent; less than one point sends
        // nothing.
        const int charged = truncateToInt(m_fUnlockPaid - m_fUnlockPaidBefore);
        if (charged <= 0) return;
        network().sendChartAddZD(m_nShowChartIdx, charged);
        // Blocks a second hold until this payment is settled. The success, failure and no-answer
        // handlers each turn touch on again.
        sender->setTouchEnabled(false);
    }
    // A cancelled touch sends nothing, so the gauge returns to the amount paid before and the
    // header, which the hold had counted down, is refreshed.
    if (event == TouchEvent::Cancelled) {
        endHold();
        showHeldAmount(m_fUnlockPaidBefore);
        updateHeaderBar();
    }
}

void CSelectMusicScene::beginHold() {
    const sUserInfo user = repository().GetUserInfo();
    options().playSound(Sound::CountFormProgress, true);
    schedule(kChargeTimer, kEveryFrame, [this](float dt) { onReleaseSong(dt); });
    m_bUnlockZd = repository().GetChartInfo(m_nShowChartIdx).iszd;
    m_fUnlockPaid = m_fUnlockPaidBefore = static_cast<float>(m_MyChart.point);
    // The chart decides which of the two balances is counted down. The start value stays fixed
    // during the hold, and the running one is worked out from it.
    m_fUnlockWallet = m_fUnlockWalletStart = static_cast<float>(m_bUnlockZd ? user.zd : user.form);
    m_bUnlockCharging = true;
}

// May run twice for one hold: when the charge reaches its limit and again on release. It leaves
// the amounts alone, since OnUnlockButton still needs them to work out what to send.
void CSelectMusicScene::endHold() {
    m_bUnlockCharging = false;
    unschedule(kChargeTimer);
    options().stopSound(Sound::CountFormProgress);
}

void CSelectMusicScene::onReleaseSong(float dt) {
    if (!m_bUnlockCharging) return;
    // A hold never takes more than the player has, nor more than the chart still needs.
    const float most = std::min(m_fUnlockWalletStart, static_cast<float>(m_SelectChart.point) - m_fUnlockPaidBefore);
    m_fUnlockPaid += dt * kChargePerSecond;
    // With 300 of 500 paid and 150 in the wallet, the limit is the smaller of 150 and 200. The
    // count stops at 450 after 0.75 s and the wallet shows 0. Clamping before the wallet is worked
    // out keeps it from dropping below zero.
    if (m_fUnlockPaid >= m_fUnlockPaidBefore + most) {
        m_fUnlockPaid = m_fUnlockPaidBefore + most;
        endHold();
    }
    m_fUnlockWallet = m_fUnlockWalletStart - (m_fUnlockPaid - m_fUnlockPaidBefore);
    showHeldAmount(m_fUnlockPaid);
    orbit::setText(find("HeaderBar/header_node"), m_bUnlockZd ? "ZdText" : "FormText",
                   std::to_string(truncateToInt(m_fUnlockWallet)));
}

void CSelectMusicScene::showHeldAmount(float paid) {
    showUnlockGauge(paid);
    refreshSelectedRow();
    // refreshSelectedRow has just drawn the gauge from the recorded payment, so the held amount
    // has to be set after it or it would be overwritten.
    setPercent(rowOf(m_strSongName), "LockNode/LockGage", percentOf(paid, m_SelectChart.point));
}

void CSelectMusicScene::OnChartsAddZDSuccess(int chartidx, int, int paidSoFar) {
    updateHeaderBar();
    // This sets the selected row back to its badge chart as well, so refreshSelectedRow must
    // follow.
    changeAllNowChartLevel();
    refreshSelectedRow();
    // Done before the early return below, because the button has to work again for whichever chart
    // is now shown.
    setTouchEnabled(songPanel(), kFormButton, true);
    // The player may have moved on to another chart while the answer was on its way.
    if (chartidx != m_nShowChartIdx || m_bLaunchStarted) return;
    // A ZD chart goes through the receipt popup first. Others may be paid in parts: at 450 of 500
    // the gauge moves and nothing more happens, at 500 the transition starts.
    if (m_SelectChart.iszd) return confirmZdUnlock();
    showUnlockGauge(static_cast<float>(paidSoFar));
    if (paidSoFar >= m_SelectChart.point) playUnlockTransition();
}

void CSelectMusicScene::OnChartsAddZDFaild() {
    // A hold has already counted the balance down on screen, so the header is refreshed after the
    // refusal.
    updateHeaderBar();
    setEnabled(songPanel(), kZdButton, true);
    setEnabled(songPanel(), kFormButton, false);
    setTouchEnabled(songPanel(), kFormButton, true);
}

// An unanswered play request is handled like a refused one. Apart from that, just the payment
// request matters here, and others pass without effect.
void CSelectMusicScene::OnRequestUnanswered(std::string_view request) {
    if (request == command::kGamePlay) OnGamePlayFaild();
    if (request != command::kChartsAddZD) return;
    showMessageBox(kServerError, "Error");
    setTouchEnabled(songPanel(), kFormButton, true);
    ShowNormalScoreBoard();
}

void CSelectMusicScene::playUnlockTransition() {
    setEnabled(songPanel(), kZdButton, false);
    orbit::setVisible(songPanel(), "ZDlock", false);
    Node* holder = nodeAt(songPanel(), "unlock_node");
    Node* transition = holder ? holder->addChild(loadLayout("transition_main.csb")) : nullptr;
    // Without the holder or the layout there is nothing to wait for, so the score board comes at
    // once.
    if (!transition) return ShowNormalScoreBoard();
    setCaptions(transition, {{"words", 5117}});
    playFrames(transition, "transition_main.csb");
    // The wait belongs to the transition, so that choosing another chart ends both.
    transition->after(kTransitionSeconds, [this] { ShowNormalScoreBoard(); });
}

}  // namespace orbit
