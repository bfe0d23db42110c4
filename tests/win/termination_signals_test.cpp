/*
 * Checks that a termination signal becomes a request which a program can poll for or wait on
 * through a descriptor. Cases run once for each listed signal. While the tested object lives, a
 * first signal is recorded and wakes the wait; a second one, or the end of the time limit, kills
 * the process. Cases that expect death run their statements in a child process.
 */
#include "platform/win/core/termination_signals.h"

#include <poll.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

namespace kelvo::win {
namespace {

// Long enough that the timer never ends a case that does not wait for it.
constexpr int kNeverMilliseconds = 3'600'000;

// A timeout of zero makes poll return at once, so this tests the descriptor without waiting.
bool Readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, 0) == 1;
}

// The disposition of a signal, restored when the case ends.
class SignalDisposition {
 public:
  SignalDisposition(int signal, void (*handler)(int)) : signal_(signal) {
    struct sigaction action {};
    action.sa_handler = handler;
    // One call installs the new action and saves the old one for the destructor.
    sigaction(signal_, &action, &previous_);
  }
  ~SignalDisposition() { sigaction(signal_, &previous_, nullptr); }

 private:
  int signal_;
  struct sigaction previous_ {};
};

void (*HandlerOf(int signal))(int) {
  struct sigaction now {};
  // With a null new action, sigaction just reads the current one.
  sigaction(signal, nullptr, &now);
  return now.sa_handler;
}

class TerminationSignalsTest : public ::testing::TestWithParam<int> {};

TEST_P(TerminationSignalsTest, ASignalIsOneRequestThatWakesTheWait) {
  TerminationSignals signals(kNeverMilliseconds);
  ASSERT_GE(signals.WakeDescriptor(), 0);
  EXPECT_FALSE(signals.Pending());
  EXPECT_FALSE(Readable(signals.WakeDescriptor()));
  EXPECT_EQ(signals.Received(), 0);

  std::raise(GetParam());
  EXPECT_TRUE(signals.Pending());
  EXPECT_TRUE(Readable(signals.WakeDescriptor()));
  EXPECT_TRUE(signals.Take());
  EXPECT_FALSE(signals.Take());
  // Taking the request also drains the descriptor; otherwise the next wait would return at once.
  EXPECT_FALSE(Readable(signals.WakeDescriptor()));
  // The signal's number outlives the request, so it can still be read after Take.
  EXPECT_EQ(signals.Received(), GetParam());
}

TEST_P(TerminationSignalsTest, ASecondSignalHasItsUsualEffect) {
  EXPECT_EXIT(
      {
        TerminationSignals signals(kNeverMilliseconds);
        std::raise(GetParam());
        std::raise(GetParam());
      },
      ::testing::KilledBySignal(GetParam()), "");
}

// As when the program waits on an X server that has stopped answering.
TEST_P(TerminationSignalsTest, AProgramThatDoesNotEndDiesOfTheSignal) {
  // The limit of 1 ms does the killing here. The loop is needed because pause returns once a
  // handled signal has arrived.
  EXPECT_EXIT(
      {
        TerminationSignals signals(1);
        std::raise(GetParam());
        for (;;) pause();
      },
      ::testing::KilledBySignal(GetParam()), "");
}

TEST_P(TerminationSignalsTest, AnIgnoredSignalStaysIgnored) {
  // Declared before the signals object, so that it is in place when that is constructed and is
  // undone after it.
  SignalDisposition ignored(GetParam(), SIG_IGN);
  TerminationSignals signals(kNeverMilliseconds);
  EXPECT_EQ(HandlerOf(GetParam()), SIG_IGN);
  std::raise(GetParam());
  EXPECT_FALSE(signals.Pending());
}

void Noticed(int) {}

// As after the clean-up, where a handler or a mask may still be in place.
TEST_P(TerminationSignalsTest, DieOfEndsByTheSignalWhateverHandlesOrHoldsIt) {
  // A handler would swallow the signal and a mask would hold it pending, so DieOf has to get past
  // both.
  EXPECT_EXIT(
      {
        SignalDisposition handled(GetParam(), Noticed);
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, GetParam());
        pthread_sigmask(SIG_BLOCK, &held, nullptr);
        DieOf(GetParam());
      },
      ::testing::KilledBySignal(GetParam()), "");
}

TEST_P(TerminationSignalsTest, TheFormerHandlerComesBackAtTheEnd) {
  SignalDisposition former(GetParam(), Noticed);
  { TerminationSignals signals(kNeverMilliseconds); }
  // The object's scope has closed, so its destructor has run by now.
  EXPECT_EQ(HandlerOf(GetParam()), &Noticed);
}

// The abbreviation, such as TERM for SIGTERM, has only characters that a test name allows.
INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest,
                         ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
}  // namespace kelvo::win
