#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/BoardFixture.h"

namespace Tavrin::Plumeward {
namespace {

// Buying by hand, through the catalogue, onto a board whose units carry the
// catalogue's own gun records: placing a unit loads its gun's saved stat text.
class GunPurchase : public Testing::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    unitsHoldGuns = true;
    StartLevel(2, Row(6));
    Arrange({0, -1, -1, -1, -1, -1});
    record->coin = 1000;
  }
  int Buy() {
    const int before = record->coin;
    data->BuyGun(0, guns.gunStats[0], nullptr, nullptr);
    return before - record->coin;
  }
  GunStatSO& gun() { return guns.gunStats[0]; }
};

TEST_F(GunPurchase, EachPurchaseRaisesThePriceOfTheNext) {
  const int first = gun().buyingPrice;
  EXPECT_EQ(Buy(), first);
  EXPECT_EQ(Buy(), first + 5);
  EXPECT_EQ(IdOn(0), 0);
  int units = 0;
  for (int id : Ids()) units += id == 0;
  EXPECT_EQ(units, 3);
}

// Once the gun's stat has been saved (an upgrade), placing the bought unit
// read the saved text back over the record, and the raise was lost.
TEST_F(GunPurchase, ThePriceRaiseSurvivesPlacingTheUnitAfterTheGunWasUpgraded) {
  data->UpgradeGun(0, gun(), nullptr, nullptr);
  ASSERT_FALSE(record->GetGunData(0)->stat.empty());
  const int listed = gun().buyingPrice;
  EXPECT_EQ(Buy(), listed);
  EXPECT_EQ(gun().buyingPrice, listed + 5) << "raised by buyingPriceUp x level 1";
  EXPECT_EQ(Buy(), listed + 5);
  EXPECT_EQ(Buy(), listed + 10);
}

TEST_F(GunPurchase, AGunStillTakesInASavedTextItHasNotReadYet) {
  GunStatSO saved = gun();
  saved.damage = 42;
  saved.buyingPrice = 777;
  record->UpdateGunStat(0, saved.ToJson());
  board->PlaceItem(0);
  EXPECT_FLOAT_EQ(gun().damage, 42);
  EXPECT_EQ(gun().buyingPrice, 777);
}

}  // namespace
}  // namespace Tavrin::Plumeward
