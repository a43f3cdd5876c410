#pragma once

#include <array>
#include <list>
#include <map>
#include <optional>
#include <string>

#include "game/Field.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "repository/Scoring.h"

namespace orbit {

class CCircleSprite;
class CGameScene;
class CGlowLine;

/// The note field. It runs the play clock, sends the chart's notes to the ring, judges the touches and reports to
/// its parent, the play scene. A note is due at the ring when the clock reads its "time" plus the player's sync
/// offset plus the chart's offset; the song starts when the clock reads 0.
class CGameLayer : public Layer {
public:
    using Notes = std::list<sChartNoteInfo>;

    /// A note on screen that has not been judged.
    struct NoteData {
        int tag = 0;       ///< of its node among the field's children
        Ref<Node> effect;  ///< the explosion, which loops while a long note is held
        sChartNoteInfo note;
        int arcTag = 0;  ///< of the arc to its partner; 0 for none
    };

    /// An offset that no window holds.
    static constexpr float kNeverHit = 100;
    /// What isStart() gives for a note that is not due.
    static constexpr float kNotDue = -1000;

    CGameLayer();
    ~CGameLayer() override;
    bool init() override;
    void update(float dt) override;

    // Getting ready.
    void setSongName(const std::string& name);
    void setChartInfo(const sChartInfo& chart, float songLength, float offsetMs);
    /// Each picture is reported to the scene as it arrives.
    void preLoading();
    CGameLayer* preLoad() { return this; }
    void AddDummyCircleSync(const std::string& file);
    void AddDummyCircle(const std::string& file);
    void SetNoteData(Notes notes);
    void StartGame();

    float getNowTime() const { return m_clock; }
    int chartIndex() const { return m_chart.chartidx; }
    bool isStart() const { return m_started; }
    bool isGamePause() const { return m_paused; }
    const Judgements& counts() const { return m_counts; }

    // Pause and end.
    void pauseButton();
    void pauseGame(bool showMenu);
    void gameResume();
    /// Stops the song and leaves it loaded for the next play.
    void gameRestart();
    void goResult();

    // Making notes. A maker acts on a note that is due, or when forced, and returns the position to go on from.
    /// How many seconds ago the note should have set out, or kNotDue.
    float isStart(const sChartNoteInfo& note) const;
    float getPerfectTime(const sChartNoteInfo& note) const { return note.time; }
    Vec2 getStartPosition(const sChartNoteInfo& note) const { return field::startOf(note.line); }
    std::string getNodeColor(const sChartNoteInfo& note) const { return std::string(field::colorOf(note)); }
    /// The share of the way from `point` to the centre that lies outside the ring.
    float getLengthRatio(Vec2 point) const;
    Notes::iterator checkPrePosition(Notes::iterator at);
    Notes::iterator UpdateCircle(Notes::iterator at, bool forced, float advance);
    Notes::iterator UpdateLongCircle(Notes::iterator at, bool forced, float advance);
    Notes::iterator UpdateCenterCircle(Notes::iterator at, bool forced, float advance, float unused = 0);
    Notes::iterator addSameNote(Node* node, const sChartNoteInfo& note, Notes::iterator at);
    CCircleSprite* MakeNoteSprite(const sChartNoteInfo& note, int z, bool isLong);
    CCircleSprite* MakeNoteSpriteAndData(const sChartNoteInfo& note, int z, bool isLong);
    void MakeLongCircle(const sChartNoteInfo& head, CCircleSprite* sprite, const sChartNoteInfo& end);
    void StartMove(CCircleSprite* sprite);
    void showCenterTouch(bool show);

    // Touches and judgement.
    void onTouchesBegan(const Touches& touches);
    void onTouchesMoved(const Touches&) {}
    void onTouchesEnded(const Touches& touches) { touchUp(touches); }
    void onTouchesCancelled(const Touches& touches) { touchUp(touches); }
    void touchUp(const Touches& touches);
    int getTouchPosition(Vec2 point) const { return field::laneAt(point); }
    RESULT_TYPE resultJustice(float offset);
    /// Judges a corner note whose life is over. Only the first call for a note counts.
    void remove(Node* node, CCircleSprite* sprite);
    void miss(Node* node, bool cornerNote);
    /// The notes' miss handler.
    static void addMiss(Node* node, bool cornerNote);

    // What the player sees and hears of it.
    void LaneTouch(int lane);
    void UnLaneTouch(int lane);
    void TouchDownEffect(Vec2 point, int touchId);
    void TouchUpEffect(Vec2 point, int touchId);
    RESULT_TYPE TouchEffect(NoteData& entry, float offset, bool hold);
    Sprite* makeExplosion(RESULT_TYPE result, int noteTag, bool loop, bool full);
    void ShowCenterCircleTouchEffect(RESULT_TYPE result);
    void ShowCenterCircleTouchEffect(const std::string& file);
    /// Judges the offset, counts it and shows it. Always false.
    bool addTouchLabel(int line, float offset, bool miss);
    Sprite* GetTouchLabel(int line, float column, float offset);
    /// This is where a judgement is counted.
    std::string GetTouchLabelFileName(float offset);
    Node* GetLabelNum(int line) const;
    /// `early` is the note's time minus the clock.
    void addTimingSprite(int line, float early);
    void removeEffect(Node* node);

private:
    using Spawned = std::list<NoteData>;
    using Maker = Notes::iterator (CGameLayer::*)(Notes::iterator);

    static constexpr float kCountIn = -2;
    /// Above every other tag among the field's children.
    static constexpr int kFirstNoteTag = 1 << 20;

    CGameScene* scene() const;
    /// Seconds from the clock until that time of the chart is at the ring.
    float timeUntil(float chartTime) const { return chartTime + field::syncOffset() + m_chartOffset - m_clock; }
    float travelTime() const { return (field::cornerDistance() - field::ringRadius()) / m_moveSpeed; }

    void advanceClock(float dt);
    void startSong();
    void markBeat();
    void endSong();
    /// Every note that has not been judged counts as a miss.
    void missWhatIsLeft();

    void makeNotes(Maker maker);
    Notes::iterator makeIfDue(Notes::iterator at) { return makeNote(at, false, 0); }
    Notes::iterator makeNote(Notes::iterator at, bool forced, float advance);
    Notes::iterator makeCornerNote(Notes::iterator at, bool forced, float advance);
    /// Moves `at` past the entries that the note used up.
    CCircleSprite* launch(Notes::iterator& at, float lateness);
    Notes::iterator findPartner(const sChartNoteInfo& note, Notes::iterator from);
    void joinByArc(const Node& first, const Node& second);

    Spawned::iterator spawnedWithTag(int tag);
    /// True when a note was taken.
    bool takeNoteIn(int lane);
    void hitTapNote(Spawned::iterator entry, float early);
    void takeLongNote(NoteData& entry, float offset);
    void releaseLane(int lane);
    void freeHoldSlot(std::optional<NoteData>& slot);
    void removeArc(const NoteData& entry);
    void count(RESULT_TYPE result);
    void reportScores();
    void playHitSound();

    sChartInfo m_chart;
    std::string m_difficulty;
    field::Windows m_windows;
    const float m_moveSpeed;
    const bool m_goldCard;
    float m_chartOffset = 0;
    float m_songEnd = 0;
    int m_tempo = 0;

    float m_clock = kCountIn;
    float m_sinceResync = 0;
    bool m_started = false;
    bool m_songStarted = false;
    bool m_paused = false;
    bool m_restarting = false;
    bool m_ended = false;

    Notes m_pending;
    Spawned m_spawned;
    int m_nextTag = kFirstNoteTag;
    int m_centreGuideCount = 0;
    std::array<std::optional<NoteData>, field::kCornerLanes> m_holdSlots;
    std::map<int, Vec2> m_touchStarts;

    Judgements m_counts;
    int m_combo = 0;
    int m_maxCombo = 0;
    std::optional<int> m_lastHitSource;
    float m_lastHitTime = 0;

    Node* m_beatHolder = nullptr;
    CGlowLine* m_glowLine = nullptr;
    int m_beatCount = 0;
    float m_nextBeatTime = 0;
};

/// The newest note field, through which the notes' miss handler finds it.
extern CGameLayer* g_PGlobalThis;

/// Frees the song that was decoded for the play.
void unloadPlaySong();

}  // namespace orbit
