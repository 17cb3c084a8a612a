#include "tests/platform/fixture.h"

namespace bc::testing {
namespace {

// Two interfaces before the behaviour's own base, so that each sits at its own offset in
// the object: an answer that skipped the pointer adjustment would point at the wrong one.
class Counter {
public:
    virtual ~Counter() = default;
    virtual int count() = 0;
};
class Namer {
public:
    virtual ~Namer() = default;
    virtual std::string label() = 0;
};
class Unasked {
public:
    virtual ~Unasked() = default;
};

class Both : public Counter, public Namer, public Behaviour {
public:
    using Behaviour::Behaviour;
    int count() override { return 7; }
    std::string label() override { return "both"; }
    void* as(BehaviourKind kind) override { return asKind<Both, Counter, Namer>(this, kind); }
};

// A behaviour that answers for nothing, not even for itself.
class Plain : public Behaviour {
public:
    using Behaviour::Behaviour;
};

class BehaviourKinds : public RuntimeTest {
protected:
    void SetUp() override {
        SymbolBuilder root("Root");  // its children are gone on frame 2
        root.frames(2);
        root.place(placed("both", "Both", 1, 1, 1));
        root.place(placed("plain", "Plain", 2, 1, 1));
        root.place(placed("bare", "Bare", 3, 1, 1));
        add(root);
        add(SymbolBuilder("Both"));
        add(SymbolBuilder("Plain"));
        add(SymbolBuilder("Bare"));
        registry_.add<Both>("Both");
        registry_.add<Plain>("Plain");
        record("Root");
    }
};

TEST_F(BehaviourKinds, AClassAnswersForItselfAndEachInterfaceAtItsOwnAddress) {
    ClipRef root = start("Root");
    ClipRef both = root.child("both");
    Both* self = both.as<Both>();
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self, both.behaviour());
    ASSERT_NE(both.as<Counter>(), nullptr);
    EXPECT_EQ(both.as<Counter>(), static_cast<Counter*>(self));
    EXPECT_EQ(both.as<Counter>()->count(), 7);
    ASSERT_NE(both.as<Namer>(), nullptr);
    EXPECT_EQ(both.as<Namer>(), static_cast<Namer*>(self));
    EXPECT_EQ(both.as<Namer>()->label(), "both");
    EXPECT_EQ(both.as<Unasked>(), nullptr);
    EXPECT_EQ(both.as<Recorder>(), nullptr);
}

TEST_F(BehaviourKinds, NoAnswerFromOtherClassesNoBehaviourOrAGoneClip) {
    ClipRef root = start("Root");
    EXPECT_NE(root.as<Recorder>(), nullptr);
    EXPECT_EQ(root.as<Both>(), nullptr);
    EXPECT_EQ(root.child("plain").as<Counter>(), nullptr);
    EXPECT_EQ(root.child("plain").as<Plain>(), nullptr) << "Plain does not answer for itself";
    EXPECT_EQ(root.child("bare").as<Recorder>(), nullptr);
    ClipRef both = root.child("both");
    root.gotoAndStop(2);
    EXPECT_FALSE(both);
    EXPECT_EQ(both.as<Counter>(), nullptr);
}

}  // namespace
}  // namespace bc::testing
