// Several processes at the same file: writers killed mid-write, writers at the same time, and a
// writer kept waiting by another program's lock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/profile/winprofile.h"
#include "platform/profile/write_run.h"
#include "tests/profile/profile_sandbox.h"
#include "tests/support/case_name.h"

namespace {

using kelvo::testing::ProfileSandbox;
using Clock = std::chrono::steady_clock;

constexpr const char* kFile = "CONTROL.INI";

// A forked child that runs `body` and exits with its result. It is killed if still running when
// the object goes, so a failed assertion leaves no writer behind, and it dies with the test.
class Child {
 public:
  template <class Body>
  explicit Child(Body body) : pid_(fork()) {
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      _exit(body());
    }
  }
  ~Child() {
    if (pid_ > 0) Kill();
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t Pid() const { return pid_; }
  int WaitStatus() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }
  int Wait() {
    const int status = WaitStatus();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void Kill() {
    kill(pid_, SIGKILL);
    Wait();
  }

 private:
  pid_t pid_;
};

// Whole versions of the file differ only in a long value made of one repeated letter, long
// enough that writing it takes many steps.
class KilledWriter : public ::testing::Test {
 protected:
  static constexpr std::size_t kValueLength = 256 << 10;
  const std::string head = "; other content\r\n[Other]\r\nx=1\r\n[S]\r\nk=";
  const std::string tail = "\r\nafter=2\r\n";

  static std::string Value(int version) {
    return std::string(kValueLength, static_cast<char>('a' + version % 26));
  }
  std::string Version(int version) const { return head + Value(version) + tail; }

  bool IsWhole(const std::string& text) const {
    if (text.size() != head.size() + kValueLength + tail.size()) return false;
    if (text.compare(0, head.size(), head) != 0 ||
        text.compare(text.size() - tail.size(), tail.size(), tail) != 0)
      return false;
    const char letter = text[head.size()];
    return text.find_first_not_of(letter, head.size()) == head.size() + kValueLength;
  }

  ProfileSandbox sandbox;
};

TEST_F(KilledWriter, EveryReadSeesAWholeFile) {
  sandbox.Put(kFile, Version(0));
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> lifetimeMs(1, 40);
  // Each writer is killed a random while after its first whole write, so that on a busy machine
  // too every writer gets something done.
  constexpr int kKills = 60;
  constexpr auto kPatience = std::chrono::seconds(60);

  int reads = 0;
  std::string lettersSeen;
  for (int kills = 0; kills < kKills; ++kills) {
    Child writer([&] {
      for (int version = 1 + kills;; ++version)
        WritePrivateProfileString("S", "k", Value(version).c_str(), kFile);
      return 0;
    });
    char letterAtStart = 0;
    bool written = false;
    const auto giveUpAt = Clock::now() + kPatience;
    auto killAt = Clock::time_point::max();
    do {
      const auto text = sandbox.Get(kFile);
      ASSERT_TRUE(text && IsWhole(*text))
          << "a torn file after " << reads << " reads, " << kills << " kills";
      const char letter = (*text)[head.size()];
      if (lettersSeen.find(letter) == std::string::npos) lettersSeen += letter;
      if (letterAtStart == 0) letterAtStart = letter;
      ++reads;
      if (!written && letter != letterAtStart) {
        written = true;
        killAt = Clock::now() + std::chrono::milliseconds(lifetimeMs(random));
      }
      ASSERT_TRUE(written || Clock::now() < giveUpAt) << "a writer got no write done";
    } while (Clock::now() < killAt);
    writer.Kill();
  }
  const auto last = sandbox.Get(kFile);
  ASSERT_TRUE(last && IsWhole(*last));
  EXPECT_GT(lettersSeen.size(), 2u) << "the writers got too few writes done to test anything";
  char value[4];
  EXPECT_EQ(GetPrivateProfileString("S", "after", "", value, sizeof value, kFile), 1);
}

TEST(ConcurrentWriters, NeitherLosesTheOthersKeys) {
  ProfileSandbox sandbox;
  sandbox.Put(kFile, "; shared\n[S]\nshared=1\n");
  constexpr int kWriters = 2, kKeys = 4, kRounds = 60;
  const auto keyName = [](int writer, int key) {
    return std::to_string(writer) + "_" + std::to_string(key);
  };

  std::vector<std::unique_ptr<Child>> writers;
  for (int w = 0; w < kWriters; ++w)
    writers.push_back(std::make_unique<Child>([&, w] {
      // On a busy machine the other writer can keep the lock past a save's patience; such a save
      // fails whole and is said, so it is made again: what must never happen is a key lost.
      const auto write = [&](const std::string& key, const std::string& value) {
        for (int attempt = 0; attempt < 5; ++attempt)
          if (WritePrivateProfileString("S", key.c_str(), value.c_str(), kFile)) return true;
        return false;
      };
      for (int round = 0; round < kRounds; ++round)
        for (int key = 0; key < kKeys; ++key)
          if (!write(keyName(w, key), std::to_string(round))) return 1;
      return 0;
    }));
  for (const auto& writer : writers) EXPECT_EQ(writer->Wait(), 0);

  for (int w = 0; w < kWriters; ++w)
    for (int key = 0; key < kKeys; ++key)
      EXPECT_EQ(GetPrivateProfileInt("S", keyName(w, key).c_str(), -1, kFile), UINT{kRounds - 1})
          << keyName(w, key);
  const std::string text = *sandbox.Get(kFile);
  EXPECT_EQ(text.rfind("; shared\n[S]\nshared=1\n", 0), 0u);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3 + kWriters * kKeys) << "no key twice";
}

// Another program that holds the profile's lock from construction until the object goes.
class LockHolder {
 public:
  explicit LockHolder(const std::string& lockFile) {
    int ready[2];
    if (pipe(ready) != 0) return;
    holder_ = std::make_unique<Child>([&] {
      const int fd = open(lockFile.c_str(), O_RDWR | O_CREAT, 0600);
      if (fd < 0 || flock(fd, LOCK_EX) != 0) return 1;
      const char byte = 1;
      if (write(ready[1], &byte, 1) != 1) return 1;
      for (;;) pause();
    });
    close(ready[1]);
    char byte = 0;
    held_ = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
  }
  bool Held() const { return held_; }

 private:
  std::unique_ptr<Child> holder_;
  bool held_ = false;
};

// Whether the process sleeps where a writer waits for a lock, between its tries.
bool WaitsForASignal(pid_t pid) {
  std::ifstream wchan("/proc/" + std::to_string(pid) + "/wchan");
  std::string where;
  wchan >> where;
  return where.rfind("do_sigtimedwait", 0) == 0;
}

class HeldLock : public ::testing::Test {
 protected:
  const std::string before = "[S]\nk=1\n";
  void SetUp() override {
    sandbox.Put(kFile, before);
    holder = std::make_unique<LockHolder>(sandbox.PathOf(".CONTROL.INI.lock"));
    ASSERT_TRUE(holder->Held());
  }
  ProfileSandbox sandbox;
  std::unique_ptr<LockHolder> holder;
};

// The save waits 2 s for the lock, once: not less, and not again for the run's later keys (which
// would take 6 s for three). The bound above is wide, for a busy machine.
TEST_F(HeldLock, ASaveGivesUpOnceAndSaysSoOnce) {
  const kelvo::profile::WriteRun save;
  ::testing::internal::CaptureStderr();
  const auto start = Clock::now();
  for (const char* key : {"a", "b", "c"})
    EXPECT_FALSE(WritePrivateProfileString("S", key, "2", kFile)) << key;
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  const std::string expected =
      "kelvo: cannot write " + sandbox.PathOf(kFile) + ": another program keeps it locked";
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), expected + "\n");
  const auto failure = save.FirstFailure();
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->file + ": " + failure->reason,
            expected.substr(std::string("kelvo: cannot write ").size()));
  EXPECT_EQ(sandbox.Get(kFile), before);
  EXPECT_GE(took.count(), 2000);
  EXPECT_LT(took.count(), 5000);
  RecordProperty("save_gave_up_after_ms", std::to_string(took.count()));
}

// A writer waiting for the lock, sent SIGTERM: with a handler of its own the signal reaches it
// and the save stores nothing and reports nothing; without one the signal ends it.
struct EndingCase {
  const char* what;
  bool handled;
};

void PrintTo(const EndingCase& c, std::ostream* os) { *os << kelvo::test::CamelCase(c.what); }

class EndingDuringTheWait : public HeldLock, public ::testing::WithParamInterface<EndingCase> {};

volatile sig_atomic_t terminationSeen = 0;
extern "C" void NoteTermination(int) { terminationSeen = 1; }

TEST_P(EndingDuringTheWait, StoresNothing) {
  const EndingCase& c = GetParam();
  Child writer([&] {
    if (c.handled) std::signal(SIGTERM, NoteTermination);
    const kelvo::profile::WriteRun save;
    for (const char* key : {"a", "b", "c"})
      if (WritePrivateProfileString("S", key, "2", kFile)) return 2;
    return terminationSeen && !save.FirstFailure() ? 0 : 3;
  });
  bool waiting = false;
  for (const auto deadline = Clock::now() + std::chrono::seconds(30);
       !waiting && Clock::now() < deadline;)
    waiting = WaitsForASignal(writer.Pid());
  ASSERT_TRUE(waiting) << "the writer never waited";
  kill(writer.Pid(), SIGTERM);
  const int status = writer.WaitStatus();
  if (c.handled)
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.what << ": status " << status;
  else
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM)
        << c.what << ": status " << status;
  EXPECT_EQ(sandbox.Get(kFile), before) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingDuringTheWait,
                         ::testing::Values(EndingCase{"a handler", true},
                                           EndingCase{"no handler", false}),
                         ::testing::PrintToStringParamName());

}  // namespace
