#pragma once

#include <string>

#include "platform/scene/Node.h"

namespace orbit {

/// What a player whose song is over sees while the rival plays on. It is kept current from the start, shown or not;
/// between the rival's messages the rival's time runs on by itself.
class CBattleWait : public Node {
public:
    explicit CBattleWait(int chartIndex) : m_chartIndex(chartIndex) {}

    /// False when the layout does not load.
    bool init() override;
    void update(float dt) override;

    void setMyScore(float accuracy, int score);
    void setOtherScore(float playTime, float accuracy, int score);

private:
    void fillMyData();
    void fillOtherData();
    static void fillDifficult(Node* badge, const std::string& name, int level);
    /// `side` is "me" or "rival".
    void fillSide(const std::string& side, int chartIndex, const std::string& nick, int rp);
    void showRivalTime();

    Node* m_popup = nullptr;
    const int m_chartIndex;
    float m_rivalSongLength = 0;
    float m_rivalPlayTime = 0;
};

}  // namespace orbit
