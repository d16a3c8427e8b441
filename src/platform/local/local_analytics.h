/*
 * Three independent services with little state of their own: a collection switch, and the answers
 * and delays that a test can set. An answer is fixed at the moment of the request, so the fields
 * must be set before it is made.
 */
#pragma once

#include "engine/services/analytics.h"

/// Stand-ins that write to the `EventJournal`. Their public fields script what they answer.

namespace Platform {

class LocalAnalytics final : public Engine::Analytics {
public:
    Engine::DependencyStatus dependencyStatus = Engine::DependencyStatus::Available;
    float delaySeconds = 0;

    void CheckDependencies(std::function<void(Engine::DependencyStatus)> onChecked) override;
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void LogEvent(const std::string& name, const std::vector<Engine::AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::optional<std::string>& value) override;
    void SetUserId(const std::string& id) override;

private:
    // On from the start, so events are recorded until someone turns collection off.
    bool collecting_ = true;
};

class LocalCrashReporter final : public Engine::CrashReporter {
public:
    void Log(const std::string& line) override;
    void RecordException(const std::string& description) override;
    void SetUserId(const std::string& id) override;
};

class LocalInstallations final : public Engine::Installations {
public:
    // Passed on as it is, and also decides whether an id goes with it.
    Engine::TaskOutcome outcome;
    float delaySeconds = 0;

    void RequestId(std::function<void(const Engine::TaskOutcome&, const std::string& id)> onAnswered) override;
};

}  // namespace Platform
