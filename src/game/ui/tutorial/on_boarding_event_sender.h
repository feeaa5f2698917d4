#pragma once

#include <string>
#include <vector>

/// Reports how far a new player gets. Each name is sent once per install.
namespace OnBoardingEventSender {

/// Sends the first of the names that has not been sent yet.
void SendEventChain(const std::vector<std::string>& eventNameChain);

} // namespace OnBoardingEventSender
