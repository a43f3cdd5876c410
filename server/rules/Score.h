#pragma once

#include "server/store/Content.h"
#include "server/support/Fields.h"

namespace server {

/// The accuracy, in percent, that a play must exceed to clear its chart, and reach to earn rank points.
inline constexpr float kClearRate = 70;

struct Counts {
    /// Refuses counts that no play of `chart` can have. The key of the perfect count differs between messages.
    static Counts read(const Fields& fields, const char* perfectKey, const Chart& chart);

    int judged() const { return perfect + great + good + miss; }
    bool isExcellent() const { return perfect > 0 && perfect == judged(); }
    Json::Value toJson() const;

    int perfect = 0;
    int great = 0;
    int good = 0;
    int miss = 0;
    int combo = 0;
};

struct Score {
    Counts counts;
    int points = 0;
    int possible = 0;
    /// Accuracy in percent.
    float rate = 0;
};

/// The score of a whole play, in which notes that were never judged are misses.
Score scorePlay(const Content& content, const Chart& chart, int cardGrade, bool plusCard, Counts counts);

}  // namespace server
