// Art left for later: registered when a name is first missed, a part at a time when asked,
// and never answering differently from a library built whole.
#include <gtest/gtest.h>

#include "tests/platform/fixture.h"

namespace bc::testing {
namespace {

// The parts are plain functions and can capture nothing, so their count lives here; menuFirst sets
// it back to 0 for each test.
int partsRun = 0;

void addLevel(SymbolLibrary& lib) {
    ++partsRun;
    SymbolBuilder level("Level");
    // Names Item before any part has added it; addItem supplies it afterwards.
    level.place("item", "Item", 1, {10, 20});
    lib.add(level.build());
}

void addItem(SymbolLibrary& lib) {
    ++partsRun;
    lib.add(SymbolBuilder("Item").shape(Shape::rect(0, 0, 4, 4).filled(Color{})).build());
}

// The order of the later calls matters: the tests expect one registerNext to bring in Level while
// Item still waits.
SymbolLibrary menuFirst() {
    partsRun = 0;
    SymbolLibrary lib;
    lib.add(SymbolBuilder("Menu").build());
    lib.later(addLevel);
    lib.later(addItem);
    return lib;
}

TEST(SymbolLater, WhatIsThereIsFoundWithoutBuildingTheRest) {
    SymbolLibrary lib = menuFirst();
    ASSERT_NE(lib.find("Menu"), nullptr);
    EXPECT_EQ(partsRun, 0);
    EXPECT_FALSE(lib.completed());
}

TEST(SymbolLater, AMissBuildsEverythingLeftThenAnswers) {
    SymbolLibrary lib = menuFirst();
    // Item comes from the second part, so this miss has to run both.
    ASSERT_NE(lib.find("Item"), nullptr);
    EXPECT_EQ(partsRun, 2);
    EXPECT_TRUE(lib.completed());
    // With nothing left to run, a miss answers null and the count stays at 2.
    EXPECT_EQ(lib.find("Nowhere"), nullptr);
    EXPECT_EQ(partsRun, 2);
}

TEST(SymbolLater, PartsComeOneAtATimeWhenAskedAndAllCompletes) {
    SymbolLibrary lib = menuFirst();
    EXPECT_TRUE(lib.registerNext());
    EXPECT_EQ(partsRun, 1);
    const SymbolDef* level = lib.find("Level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(partsRun, 1);
    // Listing everything needs the part still waiting: Menu, Level and Item make 3, and the count
    // goes from 1 to 2.
    EXPECT_EQ(lib.all().size(), 3u);
    EXPECT_EQ(partsRun, 2);
    EXPECT_EQ(lib.find("Level"), level);  // found before, still where it was
    EXPECT_FALSE(lib.registerNext());
}

TEST(SymbolLater, AStageStartedOnAPartLeftForLaterPlacesItsChildren) {
    SymbolLibrary lib = menuFirst();
    HeadlessServices services{HeadlessOptions{}};
    BehaviourRegistry behaviours;
    Stage stage(lib, behaviours, services.services());
    // Neither Level nor the Item it places has been registered yet, so both parts must have run
    // for the child below to exist.
    ClipRef level = stage.start("Level", "level");
    ASSERT_TRUE(level);
    ClipRef item = level.child("item");
    ASSERT_TRUE(item);
    EXPECT_EQ(item.symbol(), "Item");
}

}  // namespace
}  // namespace bc::testing
