#pragma once

namespace meshora::platform {

// One replaceable service: the system's own implementation unless a test (or another
// platform) puts a replacement in. Replacing with nullptr restores the system one.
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

// Puts a replacement in for the lifetime of a scope.
template <class ServiceType, class Interface>
class ScopedReplacement {
public:
    explicit ScopedReplacement(Interface* replacement) { ServiceType::replace(replacement); }
    ~ScopedReplacement() { ServiceType::replace(nullptr); }
    ScopedReplacement(const ScopedReplacement&) = delete;
    ScopedReplacement& operator=(const ScopedReplacement&) = delete;
};

} // namespace meshora::platform
