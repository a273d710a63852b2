/*
 * Sends real signals to the test process and checks that they come out as Qt signals from the
 * event loop. A test connects to the object, raises a signal with kill() and then runs the loop
 * until the number arrives. If the object were not handling the signal, its default action would
 * end the test run, so each test first asserts that the object is active.
 */
#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <vector>

namespace lumivane {
namespace {

// Runs the event loop until `received` holds something, at most a generous while.
bool waitForReport(const std::vector<int>& received) {
  QElapsedTimer patience;
  patience.start();
  while (received.empty() && patience.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  return !received.empty();
}

TEST(TerminationSignalsTest, EachSignalArrivesInALaterTurnOfTheEventLoopInsteadOfEndingTheProcess) {
  TerminationSignals termination;
  ASSERT_TRUE(termination.isActive());
  std::vector<int> received;
  QObject::connect(&termination, &TerminationSignals::terminationRequested,
                   [&](int signalNumber) { received.push_back(signalNumber); });
  for (const int signalNumber : TerminationSignals::kSignals) {
    SCOPED_TRACE(strsignal(signalNumber));
    received.clear();
    ASSERT_EQ(::kill(::getpid(), signalNumber), 0);
    // The event loop has not run since kill(), so a report here could come only from the handler
    // itself, where ordinary Qt code may not run.
    EXPECT_TRUE(received.empty()) << "reported from inside the signal handler";
    ASSERT_TRUE(waitForReport(received));
    // One more turn of the loop gives a duplicate report the chance to show up before the list is
    // compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(received, std::vector<int>{signalNumber}) << "each signal is reported once";
  }
}

TEST(TerminationSignalsTest, OnlyOneObjectHandlesThemAndItsEndRestoresWhatWasThere) {
  // A null new action makes sigaction() read the current handler without changing it.
  struct sigaction before {};
  ASSERT_EQ(::sigaction(SIGTERM, nullptr, &before), 0);
  {
    TerminationSignals first;
    ASSERT_TRUE(first.isActive());
    std::vector<int> received;
    QObject::connect(&first, &TerminationSignals::terminationRequested,
                     [&](int signalNumber) { received.push_back(signalNumber); });
    {
      // While `first` lives, a second object stays inactive, and its destructor must leave the
      // installed handlers alone.
      TerminationSignals second;
      EXPECT_FALSE(second.isActive());
    }
    // The second one's end took nothing from the first.
    ASSERT_EQ(::kill(::getpid(), SIGHUP), 0);
    ASSERT_TRUE(waitForReport(received));
    EXPECT_EQ(received, std::vector<int>{SIGHUP});
  }
  struct sigaction after {};
  ASSERT_EQ(::sigaction(SIGTERM, nullptr, &after), 0);
  EXPECT_EQ(after.sa_handler, before.sa_handler);

  TerminationSignals again;  // and a later object may handle them again
  EXPECT_TRUE(again.isActive());
}

}  // namespace
}  // namespace lumivane
