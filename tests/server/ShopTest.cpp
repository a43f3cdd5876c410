#include "Fixture.h"

namespace server::test {
namespace {

class Shop : public ServerTest {
protected:
    /// Gives Ann the cards 2 and 3.
    void givePair(int avatar, int firstExperience, int secondExperience) {
        for (const int experience : {firstExperience, secondExperience}) {
            sql("INSERT INTO cards (player, avatar_idx, exp) VALUES (1, " + std::to_string(avatar) + ", " +
                std::to_string(experience) + ")");
        }
    }

    Json::Value synthesise() { return ann.ask("AvatarUpgrade", R"({"first_idx": 2, "last_idx": 3})"); }

    Client ann = guest("Ann");
};

TEST_F(Shop, FormAndNicknamesCostZd) {
    EXPECT_THAT(ann.ask("ShopBuyForm", R"({"form": 2100})"), Has(R"({"zd": 950, "form": 7100})"));
    EXPECT_THAT(ann.ask("NickChange", R"({"nick": "Anna"})"), Has(R"({"zd": 850, "nick": "Anna"})"));
    EXPECT_THAT(ann.ask("NickCheck", R"({"nick": "Ann"})"), Has(R"({"nick": false})"));
}

TEST_F(Shop, ARollGivesOneCardAndThreePicksOfWhichTwoArePaid) {
    const Json::Value roll = ann.ask("AvatarBuyList");
    EXPECT_THAT(roll, Has(R"({"form": 5000, "my": {"idx": 2}})"));
    ASSERT_EQ(roll["avatar"].size(), 15U);
    for (const Json::Value& candidate : roll["avatar"]) EXPECT_THAT(candidate, Has(R"({"avatar_idx": 1})"));

    sql("UPDATE candidates SET avatar_idx = 2, grade = 3, plus = 1 WHERE idx = 15");
    EXPECT_EQ(ann.resultOf("AvatarBuy", R"({"idx": 16})"), kFailed);
    EXPECT_THAT(ann.ask("AvatarBuy", R"({"idx": 4})"), Has(R"({"zd": 1000})"));
    EXPECT_THAT(ann.ask("AvatarBuy", R"({"idx": 9})"), Has(R"({"zd": 970})"));
    EXPECT_THAT(ann.ask("AvatarBuy", R"({"idx": 15})"), Has(R"({"zd": 940, "my": {"idx": 2, "grade": 3}})"));
    EXPECT_EQ(ann.resultOf("AvatarBuy", R"({"idx": 1})"), kFailed);
    EXPECT_THAT(ann.ask("AvatarInven"), Has(R"({"avatar": [{}, {"avatar_idx": 2, "grade": 3, "plus": true}]})"));

    EXPECT_THAT(ann.ask("AvatarBuyList"), Has(R"({"form": 4300})"));
    ann.play(1, 5);
    EXPECT_EQ(ann.resultOf("AvatarBuy", R"({"idx": 1})"), kFailed) << "a play makes the pick final";
}

TEST_F(Shop, SynthesisReplacesBothCardsAndTheEquippedOne) {
    givePair(1, 100, 99);
    EXPECT_THAT(ann.ask("AvatarChange", R"({"idx": 3})"), Has(R"({"inven_idx": 3})"));
    EXPECT_THAT(synthesise(), Has(R"({"result": 2001})"));
    sql("UPDATE cards SET exp = 100");
    EXPECT_THAT(synthesise(), Has(R"({"success": true, "first_idx": 2, "last_idx": 3,
        "avatar": {"idx": 4, "avatar_idx": 1, "grade": 1, "invenExp": 0, "synthpoint": 2}})"));
    EXPECT_THAT(ann.signInAgain(),
                Has(R"({"form": 4500, "user_avatar": 4, "avatar_inven": [{"idx": 1}, {"idx": 4}]})"));
}

TEST_F(Shop, AFailedSynthesisLeavesBothCardsHalfOfTheFirstsExperience) {
    givePair(2, 101, 300);
    EXPECT_THAT(synthesise(), Has(R"({"result": 2000, "success": false, "form": 4500})"));
    EXPECT_EQ(sql("SELECT exp FROM cards WHERE idx > 1"), "50 50");
}

}  // namespace
}  // namespace server::test
