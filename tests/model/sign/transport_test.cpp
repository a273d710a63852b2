/*
 * Checks that a Transport starts unpaused, that willChange fires while isPaused still gives the
 * old value, and that didChange fires for each setPaused call, even one repeating the current
 * value.
 */
#include "model/sign/transport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(TransportTest, StartsPlayingAndAnnouncesEveryWrite) {
  Transport transport;
  EXPECT_FALSE(transport.isPaused());
  bool pausedBeforeChange = true;
  QObject::connect(&transport, &Transport::willChange, [&] { pausedBeforeChange = transport.isPaused(); });
  QSignalSpy changes(&transport, &Transport::didChange);

  transport.setPaused(true);
  EXPECT_TRUE(transport.isPaused());
  EXPECT_FALSE(pausedBeforeChange);
  transport.setPaused(true);
  EXPECT_EQ(changes.count(), 2);
}

}  // namespace
}  // namespace lumivane
