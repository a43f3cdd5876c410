// From the loading bars through the count-in to the first note.

#include "audio/PlatformAudio.h"
#include "foundation/AvatarDB.h"
#include "foundation/FaceSystem.h"
#include "foundation/GameOption.h"
#include "foundation/MultiNumber.h"
#include "foundation/Screen.h"
#include "game/BattleWait.h"
#include "game/GameLayer.h"
#include "game/GameScene.h"
#include "game/Hud.h"
#include "game/OptionNode.h"
#include "platform/core/Log.h"
#include "platform/scene/ProgressTimer.h"
#include "repository/InfoRepository.h"
#include "repository/Tiers.h"

namespace orbit {
namespace {

// Carries the scene from the entrance animation to the start of the notes, as a chain of steps in
// which each schedules or calls the next. Timers move it from initLoading to LoadInGameEffects;
// then the count of loaded textures in loadingCallBack takes over, and timers lead on to
// StartReady. The notes arrive separately through OnChartsSuccess. The play starts when both the
// count-in has been reached and the notes are there, which m_readyDone and m_notesReceived record,
// and the later of the two schedules GameStart.
constexpr auto kLoadingLayout = "loading.csb";
constexpr auto kReadyLayout = "ready.csb";
// Win and lose panels lie above the waiting panel, and the pause menu lies above those.
// kComparisonZ orders the comparison timer among its siblings inside the battle layout, not in the
// scene.
constexpr int kBannerZ = 1, kWaitingZ = 100, kOutcomeZ = 10000, kPauseMenuZ = 200000, kComparisonZ = 10;

// The idle loop starts at the frame where the entrance ends, so the two join without a jump.
constexpr FrameRange kEntrance{0, 60}, kIdleLoop{60, FrameRange::kEnd, true};
constexpr FrameRange kLoadingOpens{0, 120}, kLoadingCloses{120};

// How long each step waits for the next, in seconds.
constexpr float kBeforeEntrance = 0.05f, kBeforeLoading = 1.5f, kBeforeBars = 1.5000001f, kBeforeTextures = 0.05f;
constexpr float kSongBarSeconds = 0.15f, kBeforeEnd = 1, kBeforeReady = 0.167f;
constexpr float kReadySeconds = 2, kAfterLateNotes = 0.25f;

/// Loading goes on at this report; the rest of the note field's pictures arrive during the count-in.
constexpr int kExpectedTextures = 31;
constexpr float kFadeInSeconds = 0.5f, kPauseGlowSeconds = 0.75f;

// Takes a pointer to a member of PreloadedSounds, so that a step names the sound it wants and the
// lookup stays here.
void play(int PreloadedSounds::*sound) {
    PlatformAudio::GetPlatformAudio()->PlaySource(CGameOption::getInstance()->preloaded.*sound);
}

// Puts a progress timer where a plain picture stood, with the same image, parent and position.
// These are read before the picture is removed, since removal may free it. The timer gets its own
// name, under which setPercent finds it later. Without a picture nothing is replaced and the
// result is null.
ProgressTimer* replaceByTimer(Node* sprite, ProgressTimer::Kind kind, Vec2 midpoint, const char* name, int z = 0) {
    if (!sprite) return nullptr;
    auto* timer =
        sprite->parent()->addChild(make<ProgressTimer>(textures::load(sprite->image()), kind, midpoint), z, name);
    if (timer) timer->setPosition(sprite->position());
    sprite->removeFromParent();
    return timer;
}

ProgressTimer* replaceByBar(Node* sprite) {
    return replaceByTimer(sprite, ProgressTimer::Kind::Bar, {0.5f, 1}, "progress");
}

// Made fully transparent before the action starts, so the node does not flash up at full strength.
void fadeIn(Node* node) {
    if (!node) return;
    node->setVisible(true);
    node->setOpacity(0);
    node->runAction(act::fadeIn(kFadeInSeconds));
}

void introduceTier(Node* holder, const Tier& tier) {
    showTier(holder, tier.name);
    fadeIn(holder);
}

/// `side` is "me" or "rival".
void fillBattlePanel(Node* battle, const std::string& side, const std::string& nick, const Tier& tier, int rp) {
    Node* panel = nodeAt(battle, "panel_" + side);
    setText(panel, side + "_name", nick);
    setVisible(panel, side + "_name", true);
    showRankLetter(nodeAt(panel, side + "_rank"), 0);
    // Without a tier, the tier picture and its numeral are left as the layout has them; the name
    // and rank letter are already set.
    if (tier.name.empty()) return;
    introduceTier(nodeAt(panel, side + "_tier"), tier);
    showTierNumeral(nodeAt(panel, side + "_tier_numb"), tier.numeral(rp));
}

void introduceCharacter(Node* host, const AvatarUnit& avatar) {
    if (host) fadeIn(host->addChild(make<Sprite>(avatar.getFileNameLarge())));
}

AvatarUnit rivalAvatar() { return CAvatarDB::getInstance()->getAvatar(repository().GetOtherUserInfo().avatar_idx); }

}  // namespace

// The file name doubles as the node's name. The layout starts hidden, and the step that needs it
// makes it visible.
Node* CGameScene::addHiddenLayout(const std::string& file, int z) {
    Node* layout = addChild(loadLayout(file), z, file);
    if (!layout) return nullptr;
    layout->setVisible(false);
    layout->setPosition(kScreenCentre);
    return layout;
}

void CGameScene::endTutorial() {
    after(0, [this] { initLoading(); });
    removeChild("Tuto");
}

// Both timers start here, so the entrance begins at 0.05 seconds and loading at 1.5, when
// StartLoading switches to the idle loop. The score labels are built at once, well before any
// score arrives.
void CGameScene::initLoading() {
    m_loadingPanel = addHiddenLayout(kLoadingLayout, kBannerZ);
    setCaptions(m_loadingPanel, {{"title", 4110},
                                 {"loading-bar-01/caption", 4111},
                                 {"loading-bar-02/caption", 4112},
                                 {"loading-bar-03/caption", 4113}});
    m_readyPanel = addHiddenLayout(kReadyLayout, kBannerZ);
    after(kBeforeEntrance, [this] { StartOutCome(); });
    after(kBeforeLoading, [this] { StartLoading(); });
    InitScoreLabel();
}

void CGameScene::StartOutCome() {
    playFrames(m_main, hud::kMainLayout, kEntrance);
    playFrames(m_panels, hud::kPanelsLayout, kEntrance);
}

void CGameScene::StartLoading() {
    playFrames(m_main, hud::kMainLayout, kIdleLoop);
    playFrames(m_panels, hud::kPanelsLayout, kIdleLoop);
    playFrames(m_loadingPanel, kLoadingLayout, kLoadingOpens);
    orbit::setVisible(m_loadingPanel, "", true);
    after(kBeforeBars, [this] { FillLoadingBars(); });

    // Built now but kept hidden until goWait shows it. Score updates already feed it during the
    // play, so it needs to exist before the first note.
    m_waitingPanel = addChild(make<CBattleWait>(m_chart.chartidx), kWaitingZ, "BattleWait");
    if (m_waitingPanel) {
        m_waitingPanel->setPosition(kScreenCentre);
        m_waitingPanel->setVisible(false);
    }
    createScoreUi();
}

void CGameScene::FillLoadingBars() {
    orbit::setVisible(m_loadingPanel, "loading-bar-01/prog_bar_01", false);
    LoadEffects();
}

void CGameScene::LoadEffects() {
    // Has to precede loadUi, which fills the bar under its new name, "progress".
    replaceByBar(nodeAt(m_loadingPanel, "loading-bar-01/prog_bar_01"));
    loadUi();
}

void CGameScene::loadUi() {
    // These panels are made once here and shown much later, so that no layout has to be loaded in
    // the middle of a play.
    if (m_loadingPanel) {
        m_fullComboPanel = addHiddenLayout(hud::kFullComboLayout, kBannerZ);
        m_pauseMenu = addChild(make<COptionNode>(), kPauseMenuZ, "PauseMenu");
        m_winPanel = addHiddenLayout(hud::kWinLayout, kOutcomeZ);
        m_losePanel = addHiddenLayout(hud::kLoseLayout, kOutcomeZ);
        setPercent(m_loadingPanel, "loading-bar-01/progress", 100);
    }
    preloadDisplays();
    after(kBeforeTextures, [this] { LoadInGameEffects(); });
    traceLine("Complete2");
    play(&PreloadedSounds::loadingComplete);
}

// So that no file is read once the notes fly.
void CGameScene::preloadDisplays() const {
    textures::loadAll(hud::digitPictures());
    // The sprites are made for their pictures and then dropped. The loop runs over consecutive
    // face values, so a face outside kFaceNeutral to kFaceSpecial would not be loaded ahead.
    for (int face = kFaceNeutral; face <= kFaceSpecial; ++face) {
        makeAvatarSprite(equippedAvatar(), face);
        if (isBattle()) makeAvatarSprite(rivalAvatar(), face);
    }
}

void CGameScene::LoadInGameEffects() {
    // Set before preLoading, so that the first texture report already finds a bar to move.
    m_textureBar = replaceByBar(nodeAt(m_loadingPanel, "loading-bar-02/prog_bar_02"));
    m_field->preLoading();
}

// Counts the reports from the note field's loading. With 31 expected, the 16th puts the bar at
// about 52 percent.
void CGameScene::loadingCallBack(const TexturePtr&) {
    ++m_loadedTextures;
    if (m_textureBar) m_textureBar->setPercent(100.f * static_cast<float>(m_loadedTextures) / kExpectedTextures);
    // Equality rather than "at least", because further reports follow the expected one and must
    // not start the next step again.
    if (m_loadedTextures == kExpectedTextures) LoadMp3Download();
}

void CGameScene::LoadMp3Download() {
    traceLine("Complete1");
    play(&PreloadedSounds::loadingComplete);
    Node* bar = nodeAt(m_loadingPanel, "loading-bar-03");
    FillLoadingBar(bar, nodeAt(bar, "prog_bar_03"), 0, kSongBarSeconds);
    // Leaves the third bar, which takes 0.15 seconds, time to be seen full before the panel
    // closes.
    after(kBeforeEnd, [this] { EndLoading(); });
}

void CGameScene::FillLoadingBar(Node* bar, Node* sprite, float delay, float duration) {
    // A missing bar or picture gives a null timer and skips the animation; the note field's
    // preLoad below runs either way.
    if (ProgressTimer* timer = bar ? replaceByBar(sprite) : nullptr) {
        // Hidden until the delay has passed, when the sequence shows it and runs it up to 100.
        timer->setVisible(false);
        timer->runAction(act::sequence({act::delay(delay), act::show(), act::progressTo(duration, 100)}));
    }
    m_field->preLoad();
}

void CGameScene::EndLoading() {
    playFrames(m_loadingPanel, kLoadingLayout, kLoadingCloses);
    // Gives the closing animation a moment before StartReady hides the panel.
    after(kBeforeReady, [this] { StartReady(); });
}

void CGameScene::StartReady() {
    play(&PreloadedSounds::countIn);
    play(&PreloadedSounds::countInVoice);
    orbit::setVisible(m_loadingPanel, "", false);
    preparePauseButton();
    playFrames(m_readyPanel, kReadyLayout);
    orbit::setVisible(m_readyPanel, "", true);
    isBattle() ? introduceBattle() : introducePlayer();
    showCharacters();

    // Set whether or not the notes are there. If they are, the play starts after the 2 seconds of
    // the count-in; if not, OnChartsSuccess sees this flag and starts it 0.25 seconds after they
    // arrive.
    m_readyDone = true;
    if (m_notesReceived) after(kReadySeconds, [this] { GameStart(); });
}

// A battle cannot be paused, so both button and glow are hidden and no touch handler is attached.
void CGameScene::preparePauseButton() {
    orbit::setVisible(m_panels, "play_pause_button", !isBattle());
    orbit::setVisible(m_panels, "play_pause_button_glow", !isBattle());
    if (isBattle()) return;
    onTouch(m_panels, "play_pause_button", [this](Widget* sender, TouchEvent) { pauseButton(sender); });
    orbit::runAction(m_panels, "play_pause_button_glow",
                     act::forever(act::sequence({act::fadeIn(kPauseGlowSeconds), act::fadeOut(kPauseGlowSeconds)})));
}

void CGameScene::introduceBattle() {
    Node* battle = battleNode();
    playFrames(battle, hud::kBattleLayout, kEntrance);
    orbit::setVisible(battle, "", true);
    const sUserInfo me = repository().GetUserInfo();
    const sOtherUserInfo rival = repository().GetOtherUserInfo();
    fillBattlePanel(battle, "me", me.nick, tierOf(me.rp), me.rp);
    // A rival without a nick in the store gets an empty tier, which makes fillBattlePanel skip the
    // tier pictures.
    fillBattlePanel(battle, "rival", m_rivalNick, rival.nick.empty() ? Tier{} : tierOf(rival.first_rp), rival.rp);
}

void CGameScene::introducePlayer() {
    if (m_me.number) {
        m_me.number->setVisible(true);
        m_me.number->SetNumberAnimation(hud::kLargeDigits, hud::kScoreDigits, 0, hud::kBlankDigit, true);
    }
    introduceTier(nodeAt(m_panels, "player_info/me_rank"), tierOf(repository().GetUserInfo().rp));
    // A solo play can have a rival's data too, and the tier is shown only when a nick is there.
    if (const sOtherUserInfo rival = repository().GetOtherUserInfo(); !rival.nick.empty()) {
        introduceTier(nodeAt(m_panels, "player_info/rival_rank"), tierOf(rival.first_rp));
    }
}

void CGameScene::showCharacters() {
    introduceCharacter(nodeAt(m_main, "Characters/cha_me_node"), equippedAvatar());
    if (isBattle()) introduceCharacter(nodeAt(m_main, "Characters/cha_rival_node"), rivalAvatar());
}

void CGameScene::OnGamePlaySuccess(int totalnote) { repository().setUserNoteNum(totalnote); }

void CGameScene::OnChartsSuccess(int, std::vector<sChartNoteInfo> notes) {
    // The exchange ignores a second delivery, which would otherwise replace the notes and schedule
    // GameStart twice. Without a note field the flag stays unset.
    if (!m_field || std::exchange(m_notesReceived, true)) return;
    m_field->SetNoteData({notes.begin(), notes.end()});
    // Falls back on the stored count when none is known yet; setScores passes this total to the
    // scoring.
    if (m_totalNotes < 1) m_totalNotes = repository().GetUserInfo().noteNum;
    if (m_readyDone) after(kAfterLateNotes, [this] { GameStart(); });
}

void CGameScene::GameStart() {
    orbit::setVisible(m_readyPanel, "", false);
    m_field->StartGame();
    // A tutorial still on screen pauses the field straight after its start, so the notes wait for
    // the player.
    if (findChild("Tuto")) m_field->pauseGame(false);

    Node* comparison = nodeAt(battleNode(), "parameter/center_parameter_rivalscore");
    // The name must match the path in updateBattlePercent, which moves this timer during the play.
    replaceByTimer(comparison, ProgressTimer::Kind::Radial, kAnchorCentre, "ProgressSprite", kComparisonZ);
    // The middle means level, the same value updateBattlePercent gives for a gap of zero.
    setPercent(battleNode(), "parameter/ProgressSprite", 50);
}

void CGameScene::ShowFullCombo() {
    // Without the panel the voice is skipped as well.
    if (!m_fullComboPanel) return;
    play(&PreloadedSounds::fullComboVoice);
    m_fullComboPanel->setVisible(true);
    playFrames(m_fullComboPanel, hud::kFullComboLayout);
}

}  // namespace orbit
