// The driver's script input: strict numbers for wait, lines of a bounded
// length, selectors with many "**" steps on deep trees.
#include <sstream>
#include <streambuf>

#include "game_fixture.h"

namespace {

// Each test plays a whole script through a new session and driver, then judges the run by its exit
// status, its printed lines and where the virtual clock stopped.
class DriverInput : public GameFixture {
 protected:
  // A fresh game that runs `script` from its start.
  int runScript(std::istream& script) {
    // Drops the old driver before the old session it refers to; assigning session_ first would
    // destroy a session that a driver still points at.
    stopGame();
    session_ = std::make_unique<app::GameSession>(options(), true);
    // Without this, an error line from an earlier pass of a loop could satisfy the printed()
    // checks of a later one.
    output_.str("");
    driver_ = std::make_unique<app::Driver>(*session_, output_);
    return driver_->run(script);
  }
  int runScript(const std::string& script) {
    std::istringstream in(script);
    return runScript(in);
  }
};

TEST_F(DriverInput, WaitRefusesAnythingButPlainSecondsUpToADay) {
  // Some of these are refused for their form, not their size: "1e2" would be 100 and "0x10" 16,
  // both in range, and a parser that stops at the first bad character would take "3abc" as 3.
  // "86400.5" is plain but half a second over the top.
  for (const char* seconds : {"-5", "+5", "nan", "inf", "-inf", "1e300", "1e9", "3abc", "0x10", "1e2", ".",
                              "3..5", "86400.5", "99999999999999999999"}) {
    SCOPED_TRACE(seconds);
    EXPECT_EQ(runScript(std::string("wait ") + seconds + "\n"), 1);
    // The fragment runs from the time stamp to the line end, so the refused text must be repeated
    // whole and unchanged.
    EXPECT_TRUE(
        printed(std::string("0.000 driver: error: wait needs seconds from 0 to 86400: ") + seconds + "\n"))
        << output();
    // A refused wait must not have moved the clock at all.
    EXPECT_EQ(now(), 0);
  }
}

TEST_F(DriverInput, WaitTakesWholeAndDecimalSeconds) {
  struct Case {
    const char* seconds;
    double after;
  };
  // Digits on one side of the point are enough, though a lone "." is refused above.
  for (Case c : {Case{"0", 0}, Case{"3", 3}, Case{"0.25", 0.25}, Case{".5", 0.5}, Case{"2.", 2}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(runScript(std::string("wait ") + c.seconds + "\n"), 0) << output();
    EXPECT_NEAR(now(), c.after, 1.0 / 60);
  }
}

// Zero bytes without end, as /dev/zero gives them; ends after `limit` bytes
// read, so that a reader without a bound stops too.
class EndlessZeros : public std::streambuf {
 public:
  explicit EndlessZeros(std::size_t limit) : limit_(limit) {}
  // Counts bytes handed out in whole blocks, which can be more than the reader has consumed.
  std::size_t taken() const { return taken_; }

 protected:
  // Runs whenever the reader has used up the block, and offers the same untouched zeros again.
  int_type underflow() override {
    if (taken_ >= limit_) return traits_type::eof();
    // The last block is cut to fit: a limit of 1000 gives 512 bytes, then 488.
    const std::size_t size = std::min(sizeof block_, limit_ - taken_);
    taken_ += size;
    setg(block_, block_, block_ + size);
    // Returns the first byte without consuming it, as underflow must; a zero byte converts to 0,
    // which stays distinct from eof.
    return traits_type::to_int_type(block_[0]);
  }

 private:
  char block_[512] = {};
  std::size_t limit_;
  std::size_t taken_ = 0;
};

TEST_F(DriverInput, ALineLongerThanTheLimitEndsTheRunWithStatusTwo) {
  const std::string longest(app::Driver::kMaxLineLength, ' ');
  // A line of exactly 4096 spaces still passes; the extra space in the next script makes it 4097.
  EXPECT_EQ(runScript("wait 1\n" + longest + "\nwait 1\n"), 0) << output();
  EXPECT_EQ(runScript("wait 1\n" + longest + " \nwait 1\n"), 2);
  EXPECT_TRUE(printed("1.000 driver: error: line 2 of the script is longer than 4096 bytes\n")) << output();
  EXPECT_NEAR(now(), 1, 1.0 / 60);
}

TEST_F(DriverInput, AScriptOfEndlessZerosIsReadNoFurtherThanItsFirstLine) {
  EndlessZeros zeros(64 << 20);
  std::istream script(&zeros);
  EXPECT_EQ(runScript(script), 2);
  EXPECT_TRUE(printed("0.000 driver: error: line 1 of the script is longer than 4096 bytes\n")) << output();
  // Zeros hold no newline, so the whole stream is one line. A reader that stops at byte 4097 has
  // drawn nine blocks of 512, or 4608 bytes; the bound leaves room for larger buffering.
  EXPECT_LE(zeros.taken(), 8192u);
}

// A chain of `depth` components named "n", each with a leaf "leaf" beside the next link.
std::shared_ptr<ui::Component> chain(int depth) {
  auto top = std::make_shared<ui::Component>();
  auto link = top;
  for (int i = 0; i < depth; ++i) {
    auto leaf = std::make_shared<ui::Component>();
    leaf->setName("leaf");
    // The leaf goes in before the next link, so it is child 0 at each level.
    link->addChild(leaf);
    auto next = std::make_shared<ui::Component>();
    next->setName("n");
    link->addChild(next);
    link = next;
  }
  auto end = std::make_shared<ui::Component>();
  end->setName("end");
  // Hangs below the last "n", so exactly 200 "n" steps lead from the top to its parent.
  link->addChild(end);
  return top;
}

std::string repeated(const std::string& step, int times, const std::string& last) {
  std::string selector;
  for (int i = 0; i < times; ++i) selector += step + "/";
  return selector + last;
}

TEST(DriverSelectors, ManyAnyDepthStepsOnADeepTreeFinishAndAgree) {
  auto tree = chain(200);
  // Tried naively, every split of the chain among the "**" steps is searched.
  EXPECT_EQ(app::findBySelector(*tree, repeated("**", 40, "missing")), nullptr);
  EXPECT_EQ(app::findBySelector(*tree, repeated("**/n", 30, "**/missing")), nullptr);
  auto end = app::findBySelector(*tree, "**/end");
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->name(), "end");
  EXPECT_EQ(app::findBySelector(*tree, repeated("**", 40, "end")), end);
  // Thirty "n" steps fit into a chain of 200 in a vast number of ways, yet each must lead to the
  // same object.
  EXPECT_EQ(app::findBySelector(*tree, repeated("**/n", 30, "**/end")), end);
  EXPECT_EQ(app::findBySelector(*tree, repeated("n", 200, "end")), end);
  // One step short: the children there are a leaf and another "n", but no "end".
  EXPECT_EQ(app::findBySelector(*tree, repeated("n", 199, "end")), nullptr);
  EXPECT_EQ(app::findBySelector(*tree, "**/leaf"), tree->getChildAt(0));  // the shallowest first
}

// A run of "**" steps matches as one: its length costs no stack.
TEST(DriverSelectors, AHundredThousandAnyDepthStepsInARowAreOne) {
  auto tree = chain(200);
  auto end = app::findBySelector(*tree, "**/end");
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(app::findBySelector(*tree, repeated("**", 100000, "end")), end);
  EXPECT_EQ(app::findBySelector(*tree, repeated("**", 100000, "missing")), nullptr);
  // Neighbouring repeats put two "**" steps side by side, and the 150 "n" steps still fit into the
  // 200 links.
  EXPECT_EQ(app::findBySelector(*tree, repeated("**/n/**", 150, "end")), end);
}

TEST(DriverOptions, MonkeyTakesAPlainCountAndNoScript) {
  std::string error;
  // The last two are one above the upper bound and an empty argument; each refusal gives the same
  // message.
  for (const char* count : {"0", "-1", "+5", "1e3", "3abc", "0x10", "1000000001", ""}) {
    EXPECT_FALSE(app::parseOptions({"--monkey", count}, true, error)) << count;
    EXPECT_EQ(error, "--monkey needs a number of events from 1 to 1000000000") << count;
  }
  auto options = app::parseOptions({"--monkey", "1000000", "--seed", "7", "--open-all-levels"}, true, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->monkey, 1000000u);
  EXPECT_EQ(options->seed, 7u);
  EXPECT_FALSE(app::parseOptions({"--monkey", "5", "play.txt"}, true, error));
  EXPECT_EQ(error, "--monkey plays without a script");
  EXPECT_FALSE(app::parseOptions({"--monkey", "5"}, false, error)) << "the window has no monkey";
}

}  // namespace
