// The note field's life: getting ready, the clock, pause and the end of the song.

#include "game/GameLayer.h"

#include "audio/PlatformAudio.h"
#include "foundation/GameOption.h"
#include "game/BeatDecorations.h"
#include "game/GameScene.h"
#include "game/NoteNode.h"
#include "game/Pictures.h"
#include "network/NetworkManager.h"
#include "repository/Difficulty.h"
#include "repository/InfoRepository.h"

namespace orbit {
namespace {

constexpr int kGlowLineZ = 3, kBeatHolderZ = 5, kBeatCircleZ = 3, kDummyZ = 10;
constexpr int kLastPlainGrade = 2;
constexpr float kSongVolume = 0.8f;
constexpr float kResyncSeconds = 1;
constexpr float kShortestPlay = 2;
constexpr float kEndSeconds = 1, kFullComboEndSeconds = 2;

PlatformAudio& audio() { return *PlatformAudio::GetPlatformAudio(); }
int songSource() { return CGameOption::getInstance()->playSongSource; }

}  // namespace

CGameLayer* g_PGlobalThis = nullptr;

// The stored id becomes -1 in the same step, so no later caller finds the id of a freed song.
void unloadPlaySong() { audio().DeleteSource(std::exchange(CGameOption::getInstance()->playSongSource, -1)); }

CGameLayer::CGameLayer()
    : m_moveSpeed(CGameOption::getInstance()->speed * field::kBaseSpeed),
      m_goldCard(repository().GetEquippedAvatar().grade > kLastPlainGrade) {
    g_PGlobalThis = this;
}

CGameLayer::~CGameLayer() {
    if (!m_restarting) unloadPlaySong();
    // A newer field may have taken the pointer over by now, and clearing it then would hide that
    // field from the miss handler.
    if (g_PGlobalThis == this) g_PGlobalThis = nullptr;
}

bool CGameLayer::init() {
    scheduleUpdate();
    m_beatHolder = addChild(make<Node>(), kBeatHolderZ);
    m_beatHolder->setPosition(field::kCentre);
    m_windows = field::Windows::fromConfig();
    return true;
}

// Null while the field has no parent or a parent of another type, which is why callers check it.
CGameScene* CGameLayer::scene() const { return dynamic_cast<CGameScene*>(parent()); }

void CGameLayer::setSongName(const std::string& name) {
    if (CGameScene* play = scene()) play->setSongName(name);
    // A total of 0 keeps update() from ever ending the song or showing its time.
    m_songEnd = repository().GetSong(name).total;
}

void CGameLayer::setChartInfo(const sChartInfo& chart, float, float offsetMs) {
    if (CGameScene* play = scene()) play->setBpm(chart.bpm);
    m_tempo = chart.bpm;
    // The offset comes in milliseconds and is kept in seconds: 250 becomes 0.25.
    m_chartOffset = offsetMs / 1000;
    m_chart = chart;
    m_difficulty = difficultyName(chart);
    m_glowLine = addChild(make<CGlowLine>(m_moveSpeed, sSongInfo{}, chart), kGlowLineZ);
}

void CGameLayer::preLoading() {
    for (const std::string& file : pictures::preloaded(m_goldCard)) AddDummyCircleSync(file);
    textures::loadAsync(pictures::kBeatCircle, [](const TexturePtr&) {});
    audio().PlaySource(CGameOption::getInstance()->preloaded.loadingComplete);
}

void CGameLayer::AddDummyCircleSync(const std::string& file) {
    textures::loadAsync(file, guard([this](const TexturePtr& texture) {
                            if (CGameScene* play = scene()) play->loadingCallBack(texture);
                        }));
}

void CGameLayer::AddDummyCircle(const std::string& file) {
    if (Sprite* picture = addChild(make<Sprite>(file), kDummyZ)) picture->setVisible(false);
}

void CGameLayer::SetNoteData(Notes notes) { m_pending = std::move(notes); }

void CGameLayer::StartGame() {
    m_started = true;
    makeNotes(&CGameLayer::checkPrePosition);
}

void CGameLayer::update(float dt) {
    if (!m_started || m_paused || m_ended) return;
    const float before = m_clock;
    advanceClock(dt);
    // The clock sets out from -2, which gives a count-in of two seconds before the song.
    if (m_clock >= 0 && !m_songStarted) startSong();

    markBeat();
    // The decorations move by what the clock really gained, not by `dt`, because a resync can push
    // the clock further ahead than the frame took.
    const float step = m_clock - before;
    if (m_glowLine) m_glowLine->myUpdate(step, m_clock);
    // The cast is unchecked, so the holder must have no children but CGradCircle.
    for (Node* circle : m_beatHolder->children()) static_cast<CGradCircle*>(circle)->myUpdate(step, m_clock);

    makeNotes(&CGameLayer::makeIfDue);
    if (m_songEnd != 0 && m_clock > kShortestPlay && m_songEnd <= m_clock) endSong();

    if (CGameScene* play = scene(); play && m_songEnd > 0) {
        play->setTotalTime(m_songEnd);
        play->setTime(m_clock);
    }
}

void CGameLayer::advanceClock(float dt) {
    // A clock above 0 means that startSong() ran in an earlier frame, so there is a song position
    // to follow.
    if (m_sinceResync >= kResyncSeconds && m_clock > 0) {
        m_clock = field::followSong(m_clock, audio().GetSourceOffset(songSource()), dt);
        m_sinceResync = 0;
    } else {
        m_clock += dt;
        m_sinceResync += dt;
    }
}

void CGameLayer::startSong() {
    m_songStarted = true;
    audio().SetLoop(songSource(), false);
    audio().SetSourceVolume(songSource(), kSongVolume);
    audio().PlaySource(songSource());
    // The clock never goes back, so a song that began behind it would stay behind.
    audio().SetSourceOffset(songSource(), m_clock);
}

// Decorations set out as long before their beat as notes do. After a stall they catch up by one beat a frame.
void CGameLayer::markBeat() {
    if (m_chart.bpm <= 0) return;
    const auto beat = static_cast<float>(60.0 / m_chart.bpm);
    // m_nextBeatTime is when the beat last counted was to set out, and 0 before the first. At 120
    // bpm, with a travel of 1.5 and no offsets, it is 0.5 after beat 4, so beat 5 is counted once
    // the clock passes 1.
    if (m_nextBeatTime != 0 && m_clock <= m_nextBeatTime + beat) return;

    ++m_beatCount;
    // Half of a beatvalue of 1 is 0, and raising it to 1 avoids a remainder by zero. A beatvalue
    // of 4 gives a circle every four beats and a glow every two.
    const auto isEvery = [this](int beats) { return m_beatCount % std::max(beats, 1) == 0; };
    if (isEvery(m_chart.beatvalue)) m_beatHolder->addChild(make<CGradCircle>(m_moveSpeed), kBeatCircleZ);
    if (isEvery(m_chart.beatvalue / 2) && m_glowLine) m_glowLine->AddGlowTime();
    m_nextBeatTime = static_cast<float>(m_beatCount) * beat - travelTime() + field::syncOffset() + m_chartOffset;
}

void CGameLayer::endSong() {
    m_started = false;
    // This has to come before the scores and the full combo test, since it adds to the misses that
    // both depend on.
    missWhatIsLeft();
    reportScores();
    // Having no miss is not enough: the running combo must also equal the number of hits, so 50
    // hits need a combo of 50.
    const bool fullCombo = m_counts.miss == 0 && m_combo == m_counts.perfect + m_counts.great + m_counts.good;
    if (CGameScene* play = scene(); play && fullCombo) play->ShowFullCombo();
    after(fullCombo ? kFullComboEndSeconds : kEndSeconds, [this] { goResult(); });
    audio().StopSource(songSource());

    // The clock stands from here on, and with it whatever is still on its way.
    m_beatHolder->removeAllChildren();
    if (m_glowLine) m_glowLine->removeAllChildren();
}

// The clock stands from here on, so a note on its way would never end by itself, and one not yet made never comes.
void CGameLayer::missWhatIsLeft() {
    // Walks a copy, so that the loop holds even if judging a note takes its entry out of
    // m_spawned.
    for (const NoteData& entry : Spawned(m_spawned)) {
        Node* node = findChild(entry.tag);
        if (!node) continue;
        const bool cornerNote = !field::isCentreLine(entry.note.line);
        if (!cornerNote) addTouchLabel(field::kCentreLane, kNeverHit, true);
        miss(node, cornerNote);
        // The node goes last, because miss() still works with it.
        node->removeFromParent();
    }
    while (!m_pending.empty()) {
        // Read before the pop, which puts another entry at the front. A long note's head and end
        // count as one miss together, so a head, its end and a tap note make two.
        const bool isLong = field::isLongHead(m_pending.front());
        m_pending.pop_front();
        if (isLong && !m_pending.empty()) m_pending.pop_front();
        count(RESULT_MISS);
    }
}

void CGameLayer::pauseButton() {
    const CGameScene* play = scene();
    if (play && !play->isBattle() && !play->isShowOption()) pauseGame(true);
}

void CGameLayer::pauseGame(bool showMenu) {
    // Before the start and after the end of the song there is nothing to pause, and the menu stays
    // closed too.
    if (!m_started) return;
    if (CGameScene* play = scene(); play && showMenu && !play->isBattle()) play->showOption();
    m_paused = true;
    audio().PauseSource(songSource());
    for (const NoteData& entry : m_spawned) {
        // An entry whose node is gone, or is no NoteNode, gives null and is passed over.
        if (auto* note = dynamic_cast<NoteNode*>(findChild(entry.tag))) note->gamePause();
    }
    pause();
}

void CGameLayer::gameResume() {
    m_paused = false;
    // After a pause during the count-in the song has not begun yet, so update() will start it when
    // the clock reaches 0.
    if (m_songStarted && !m_ended) {
        audio().ResumeSource(songSource());
        // The clock stood still during the pause, so the song is set back to it and not the other
        // way round.
        audio().SetSourceOffset(songSource(), m_clock);
    }
    for (const NoteData& entry : m_spawned) {
        if (auto* note = dynamic_cast<NoteNode*>(findChild(entry.tag))) {
            // The sync offset is read afresh, so a value changed during the pause takes effect.
            // The speed is fixed when the field is built.
            note->chageSync(m_moveSpeed, field::syncOffset());
            note->gameResume();
        }
    }
    resume();
}

void CGameLayer::gameRestart() {
    // The destructor reads this flag and then leaves the song loaded.
    m_restarting = true;
    audio().StopSource(songSource());
}

void CGameLayer::goResult() {
    CGameScene* play = scene();
    if (!play) return;
    // The names are bound by position, so they must follow the order of the members in Judgements.
    const auto [perfect, great, good, missed] = m_counts;
    play->setSummary({perfect, great, good, missed, m_maxCombo, play->accuracy(), play->score(), m_tempo});
    if (missed == 0 && play->accuracy() >= CGameScene::kClearAccuracy) CGameOption::getInstance()->fileSave();

    // update() has been idle since endSong() cleared m_started; this flag also keeps gameResume()
    // from starting the song again.
    m_ended = true;
    CNetworkManager& network = *CNetworkManager::getInstance();
    if (play->isBattle()) {
        play->goWait();
        network.sendGameMatingEnd(perfect, great, good, missed, m_maxCombo, m_clock);
    } else {
        network.sendGameEnd(perfect, great, good, missed, m_maxCombo);
    }
}

}  // namespace orbit
