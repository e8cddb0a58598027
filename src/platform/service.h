#pragma once

namespace meshora::platform {

// One replaceable service: the system's own implementation unless a test puts its double in.
// Replacing with nullptr restores the system one.
template <class Interface, class SystemImplementation>
class Service {
public:
    static Interface& get() { return s_replacement ? *s_replacement : system(); }
    static void replace(Interface* replacement) { s_replacement = replacement; }

private:
    static Interface& system()
    {
        static SystemImplementation implementation;
        return implementation;
    }
    static inline Interface* s_replacement = nullptr;
};

} // namespace meshora::platform
