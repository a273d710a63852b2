#pragma once

namespace lumivane {

class SignModel;
class Defaults;

// Puts the localised "Click Me!" on the board and plays it when `defaults` holds no readable
// live state (none stored, or bytes that do not decode), so a first launch invites a click on
// the board. The seed is no edit of the user's: it is not reported through the model's
// content-edit hook. Storing the seeded sign makes every later launch leave the board alone;
// a stored sign whose message is empty stays empty.
void seedFirstLaunchMessage(SignModel& model, Defaults& defaults);

}  // namespace lumivane
