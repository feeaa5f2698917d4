/*
 * Gives each object a rising id and a seat in a shared table that holds the id of its present
 * tenant. Expiry zeroes the seat and frees it for reuse; an old `Identity` still reads as dead,
 * since a later tenant has another id.
 */
#include "engine/base/object.h"

#include "engine/base/creation_order.h"
#include "engine/base/error.h"
#include "engine/base/ref.h"
#include "engine/scene/census.h"

#include <string_view>
#include <vector>

namespace engine {
namespace {

struct Seats {
    std::vector<int> tenants;
    std::vector<std::uint32_t> vacant;
    int lastId = 0;
    int lastIdBeforeRuntime = 0;
};

/// Never destroyed, so that static handles can be tested until the very end.
Seats& AllSeats()
{
    static Seats& seats = *std::make_unique<Seats>().release();
    return seats;
}

} // namespace

Object::Object()
{
    Seats& seats = AllSeats();
    if (seats.vacant.empty()) {
        seats.vacant.push_back(static_cast<std::uint32_t>(seats.tenants.size()));
        seats.tenants.push_back(0);
        // Growing the vector may move its storage, and `Identity::IsAlive` reads through this
        // pointer.
        Identity::m_tenants = seats.tenants.data();
    }
    m_identity.m_id = ++seats.lastId;
    m_identity.m_seat = seats.vacant.back();
    seats.vacant.pop_back();
    seats.tenants[m_identity.m_seat] = m_identity.m_id;
}

Object::~Object()
{
    Expire();
}

void Object::Expire()
{
    // The destructor also runs after an earlier expiry. Freeing the seat twice would give it to
    // two objects.
    if (IsAlive()) {
        AllSeats().tenants[m_identity.m_seat] = 0;
        AllSeats().vacant.push_back(m_identity.m_seat);
    }
}

int CreationOrderOf(const Object& object)
{
    // With the mark at 40, id 43 answers 3; objects made before the mark answer 0 or less.
    return object.InstanceId() - AllSeats().lastIdBeforeRuntime;
}

void detail::RestartCreationOrder()
{
    AllSeats().lastIdBeforeRuntime = AllSeats().lastId;
}

int detail::CountLiveObjects()
{
    const Seats& seats = AllSeats();
    return static_cast<int>(seats.tenants.size() - seats.vacant.size());
}

void detail::ThrowEmptyRef(bool wasSet, const char* accessor)
{
    constexpr std::string_view kMarker = "[T = ";
    std::string_view type = accessor;
    // Keeps the type name from a signature ending like "[T = Node]".
    type.remove_prefix(type.rfind(kMarker) + kMarker.size());
    type.remove_suffix(1);
    throw Error("used a reference to a {} that {}", type, wasSet ? "was destroyed" : "is not set");
}

} // namespace engine
