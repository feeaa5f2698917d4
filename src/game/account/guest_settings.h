#pragma once

#include "engine/device/build_settings.h"

/// A guest is an ordinary account with a random address in the guest domain and the one guest password.
namespace GuestSettings {

inline const std::string& MailDomain()
{
    return engine::BuildSettings::Text("guestMailDomain");
}

/// Creating an account with this address makes a new guest.
inline const std::string& MarkerAddress()
{
    return engine::BuildSettings::Text("guestMarkerAddress");
}

inline const std::string& Password()
{
    return engine::BuildSettings::Text("guestPassword");
}

/// "@" and the domain's first label: an address that holds it is taken for a guest's.
inline std::string DomainFragment()
{
    const std::string& domain = MailDomain();
    return "@" + domain.substr(0, domain.find('.'));
}

} // namespace GuestSettings
