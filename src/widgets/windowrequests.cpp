/*
 * Holds one function-local opener that setOpener replaces and openWindow calls; with none set,
 * openWindow returns false.
 */
#include "widgets/windowrequests.h"

#include <utility>

namespace meshora::requests {

namespace {
Opener& opener()
{
    static Opener theOpener;
    return theOpener;
}
} // namespace

void setOpener(Opener newOpener)
{
    opener() = std::move(newOpener);
}

bool openWindow(const QString& name)
{
    return opener() && opener()(name);
}

} // namespace meshora::requests
