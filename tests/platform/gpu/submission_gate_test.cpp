/*
 * Exercises the gate that holds back GPU submissions until the application has launched and
 * afterwards keeps each owner's latest command buffer alive. Fake buffers stand in for the GPU:
 * one counts commits, one probes the gate's lock as it is destroyed, and one blocks inside
 * commit(). Much of the testing concerns locking: callbacks, buffer destruction and slow commits
 * must all happen without the gate's lock held. The final test covers the environment variable
 * that marks a test run.
 */
#include "platform/gpu/submission_gate.h"
#include "platform/test_run_detection.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace lumivane {
namespace {

// Counts as completed from the first commit on. Handlers are stored but never run, so a test that
// needs one must call it itself.
class FakeCommandBuffer : public gpu::CommandBuffer {
 public:
  void commit() override { ++commits; }
  bool isCompleted() const override { return commits > 0; }
  void waitUntilCompleted() override {}
  void addCompletedHandler(std::function<void()> handler) override { handlers.push_back(std::move(handler)); }

  int commits = 0;
  std::vector<std::function<void()>> handlers;
};

class SubmissionGateTest : public ::testing::Test {
 protected:
  // Called without the lock, unlike the two helpers below, which take it first and hand it to the
  // gate.
  bool commit(const QUuid& owner, const std::shared_ptr<gpu::CommandBuffer>& buffer) {
    return gate.commitIfActive(owner, buffer);
  }
  // The removed buffer is returned to the caller, so if this was its last reference it is
  // destroyed after `held` has released the lock.
  gpu::SubmissionGate::TrackedCommandBuffer remove(const QUuid& owner) {
    auto held = gate.lock();
    return gate.removeTrackedCommandBuffer(held, owner);
  }
  std::size_t tracked() {
    auto held = gate.lock();
    return gate.trackedCount(held);
  }

  gpu::SubmissionGate gate;
  const QUuid renderer = QUuid::createUuid();
  const QUuid otherRenderer = QUuid::createUuid();
};

TEST_F(SubmissionGateTest, DropsWorkBeforeLaunch) {
  auto buffer = std::make_shared<FakeCommandBuffer>();
  EXPECT_FALSE(gate.isApplicationActive());
  // Work committed too early is dropped, not queued: the call returns false and nothing is
  // tracked. Work that must survive until the launch goes through whenLaunched().
  EXPECT_FALSE(commit(renderer, buffer));
  EXPECT_EQ(buffer->commits, 0);
  EXPECT_EQ(tracked(), 0u);
  EXPECT_EQ(remove(renderer), nullptr);
}

TEST_F(SubmissionGateTest, OpensOnceAndStaysOpen) {
  gate.markLaunched();
  gate.markLaunched();
  EXPECT_TRUE(gate.isApplicationActive());
  auto buffer = std::make_shared<FakeCommandBuffer>();
  EXPECT_TRUE(commit(renderer, buffer));
  EXPECT_EQ(buffer->commits, 1);
}

TEST_F(SubmissionGateTest, WorkWaitingForTheLaunchRunsOnceWhenTheGateOpens) {
  auto buffer = std::make_shared<FakeCommandBuffer>();
  int waited = 0;
  // A waiting callback may commit: it runs outside the gate's lock.
  gate.whenLaunched([&] {
    ++waited;
    EXPECT_TRUE(commit(renderer, buffer));
  });
  EXPECT_EQ(waited, 0);
  gate.markLaunched();
  gate.markLaunched();
  EXPECT_EQ(waited, 1);
  EXPECT_EQ(buffer->commits, 1);

  int late = 0;
  // Once the gate is open a callback runs at once, before whenLaunched() returns.
  gate.whenLaunched([&] { ++late; });
  EXPECT_EQ(late, 1);
}

TEST_F(SubmissionGateTest, KeepsOnlyEachRenderersLastBufferAlive) {
  gate.markLaunched();
  auto first = std::make_shared<FakeCommandBuffer>();
  auto second = std::make_shared<FakeCommandBuffer>();
  auto other = std::make_shared<FakeCommandBuffer>();
  std::weak_ptr<FakeCommandBuffer> firstAlive = first;
  EXPECT_TRUE(commit(renderer, first));
  // With the test's own reference gone, the gate's is the only one left, so the weak pointer shows
  // exactly when the gate lets go.
  first.reset();
  EXPECT_FALSE(firstAlive.expired()) << "the gate keeps the committed buffer alive";
  EXPECT_TRUE(commit(renderer, second));
  EXPECT_TRUE(firstAlive.expired()) << "a newer buffer releases the previous one";
  EXPECT_TRUE(commit(otherRenderer, other));
  // The count is by owner, not by commit: three commits from two renderers leave two entries.
  EXPECT_EQ(tracked(), 2u);

  EXPECT_EQ(remove(renderer), second);
  EXPECT_EQ(remove(renderer), nullptr);
  EXPECT_EQ(tracked(), 1u);
}

TEST_F(SubmissionGateTest, RemovingAnUnknownOwnerChangesNothing) {
  gate.markLaunched();
  EXPECT_TRUE(commit(renderer, std::make_shared<FakeCommandBuffer>()));
  EXPECT_EQ(remove(otherRenderer), nullptr);
  EXPECT_EQ(tracked(), 1u);
}

// A buffer that, as it is destroyed, sees whether another thread could take the gate's lock.
class LockProbingCommandBuffer : public FakeCommandBuffer {
 public:
  LockProbingCommandBuffer(gpu::SubmissionGate& gate, std::future<void>& probe, bool& lockFree)
      : gate_(gate), probe_(probe), lockFree_(lockFree) {}
  ~LockProbingCommandBuffer() override {
    // The attempt runs on another thread, because the destructor may be running on the very thread
    // that holds the lock. The wait is limited to two seconds, so a held lock gives a failed
    // expectation instead of a deadlock. The lambda captures the gate itself rather than `this`,
    // since it may outlast the buffer.
    probe_ = std::async(std::launch::async, [&gate = gate_] { (void)gate.lock(); });
    lockFree_ = probe_.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
  }

 private:
  gpu::SubmissionGate& gate_;
  std::future<void>& probe_;  // outlives the buffer, so a probe still waiting does not block it
  bool& lockFree_;
};

TEST_F(SubmissionGateTest, ARendererThatGoesHasItsBufferLetGoOutsideTheLock) {
  gate.markLaunched();
  std::future<void> probe;
  bool lockFree = false;
  EXPECT_TRUE(commit(renderer, std::make_shared<LockProbingCommandBuffer>(gate, probe, lockFree)));
  EXPECT_TRUE(commit(otherRenderer, std::make_shared<FakeCommandBuffer>()));
  gate.forget(renderer);
  // The future becomes valid only in the destructor, so this proves that the buffer was destroyed;
  // without it, a false lockFree could also mean that the destructor never ran.
  EXPECT_TRUE(probe.valid()) << "the buffer was let go";
  EXPECT_TRUE(lockFree) << "the buffer was let go under the gate's lock";
  EXPECT_EQ(tracked(), 1u);
  // Forgetting an owner that is already gone does nothing and leaves the other renderer's entry in
  // place.
  gate.forget(renderer);
  EXPECT_EQ(tracked(), 1u);
}

// A buffer whose commit, like a driver compiling shaders, takes as long as the test says.
class SlowCommandBuffer : public gpu::CommandBuffer {
 public:
  // Can be called only once per object: a second call would set `started` again, and std::promise
  // throws on that.
  void commit() override {
    started.set_value();
    finish.get_future().wait();
  }
  bool isCompleted() const override { return false; }
  void waitUntilCompleted() override {}
  void addCompletedHandler(std::function<void()>) override {}

  std::promise<void> started;
  std::promise<void> finish;
};

TEST_F(SubmissionGateTest, OneRenderersCommitDoesNotHoldUpAnothersOnAnotherThread) {
  gate.markLaunched();
  auto slow = std::make_shared<SlowCommandBuffer>();
  std::future<void> slowStarted = slow->started.get_future();
  std::thread preview([&] { EXPECT_TRUE(commit(otherRenderer, slow)); });
  // From here on the other renderer is known to be inside commit(), so the frame below really
  // overlaps it.
  slowStarted.wait();

  // While the other renderer's commit runs, this thread asks the gate and commits its own frame.
  std::future<bool> frame = std::async(std::launch::async, [&] {
    auto buffer = std::make_shared<FakeCommandBuffer>();
    // A count of two means that the slow buffer is already tracked while its commit is still
    // running, so the gate must record a buffer before committing it.
    return gate.isApplicationActive() && commit(renderer, buffer) && buffer->commits == 1 && tracked() == 2;
  });
  const bool done = frame.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
  // The slow commit is released and the thread joined before any ASSERT: a failed one returns at
  // once, and destroying a thread that is still joinable ends the process.
  slow->finish.set_value();
  preview.join();
  ASSERT_TRUE(done) << "the frame waited for the other renderer's commit";
  EXPECT_TRUE(frame.get());
}

TEST(SubmissionGateSharedTest, IsOneInstance) {
  EXPECT_EQ(&gpu::SubmissionGate::shared(), &gpu::SubmissionGate::shared());
}

TEST(UnitTestDetectionTest, FollowsTheEnvironmentVariableEvenWhenEmpty) {
  const QByteArray saved = qgetenv(kTestRunEnvironmentVariable);
  // Set-but-empty and unset are different states here, and the saved bytes alone would not tell
  // them apart clearly. If the variable was unset to begin with, the qunsetenv() below has already
  // restored that.
  const bool wasSet = qEnvironmentVariableIsSet(kTestRunEnvironmentVariable);
  qputenv(kTestRunEnvironmentVariable, QByteArray(""));
  EXPECT_TRUE(isTestRun());
  qunsetenv(kTestRunEnvironmentVariable);
  EXPECT_FALSE(isTestRun());
  if (wasSet) qputenv(kTestRunEnvironmentVariable, saved);
}

}  // namespace
}  // namespace lumivane
