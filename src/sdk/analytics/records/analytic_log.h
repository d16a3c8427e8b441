#pragma once

#include "sdk/analytics/log_parameter.h"

namespace Vostrel {

ENGINE_ENUM(network_connect_type, none, wifi, mobile, other);
ENGINE_ENUM(vostrel_log_enum, cmp_impression, cmp_user_consent, cmp_user_do_not_consent);

/// An analytics event as a value: make one, fill its fields and `Post` it.
///
/// A `LogText` field is always sent, with no value while it is unset. An empty `std::string` field and an `int` field
/// that holds `kUnset` are left out.
class BaseVostrelAnalyticLog {
public:
    static constexpr int kUnset = std::numeric_limits<int>::min();

    virtual ~BaseVostrelAnalyticLog() = default;

    /// The record's own parameters. Asking changes nothing.
    virtual LogParameters GetParameters() const = 0;
    virtual std::string EventName() const = 0;

    /// Sends the event, or queues a copy of the record until analytics has started. `logAf` also sends it to the
    /// attribution service. A `debugLog` of 1 shows it in the logs; 2 also keeps it for an overlay that comes later.
    virtual void Post(bool logAf = false, int debugLog = 0);
    virtual void LogAf(const LogParameters& listParameters) const;

    /// Parameters that follow the record's own and the connection type.
    BaseVostrelAnalyticLog& SetExtraParameter(LogParameters extra);

    /// Whether this queued record also goes to the attribution service.
    bool PostAf() const { return postAf_; }

    static network_connect_type GetConnectionType();
    static bool IsInternetConnection();

protected:
    /// For what a record stores or sets at the moment when it really goes out.
    virtual void OnSend(const LogParameters& /*sent*/) {}
    virtual std::unique_ptr<BaseVostrelAnalyticLog> Copy() const = 0;

    /// True for the queue's copy, whose original has been posted before.
    bool WasQueued() const { return wasQueued_; }

    static void AddWhenSet(LogParameters& list, ParameterEnum name, const std::string& value);
    static void AddWhenSet(LogParameters& list, ParameterEnum name, int value);

private:
    void Enqueue(bool logAf) const;
    void Send(bool logAf);
    void Display(int debugLog) const;

    LogParameters extra_;
    bool postAf_ = false;
    bool wasQueued_ = false;
};

/// The base of the record `Self`, which is sent as the event `kEvent`.
template <class Self, EventNameEnum kEvent>
class EventLog : public BaseVostrelAnalyticLog {
public:
    std::string EventName() const override { return EnumName(kEvent); }

protected:
    std::unique_ptr<BaseVostrelAnalyticLog> Copy() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }

private:
    EventLog() = default;
    friend Self;
};

/// An event with any name and parameters.
class CustomVostrelLog : public BaseVostrelAnalyticLog {
public:
    explicit CustomVostrelLog(std::string name, std::optional<LogParameters> logs = std::nullopt);
    explicit CustomVostrelLog(vostrel_log_enum log, std::optional<LogParameters> logs = std::nullopt);

    LogParameters GetParameters() const override { return logs_.value_or(LogParameters()); }
    std::string EventName() const override { return name_; }

protected:
    void OnSend(const LogParameters& sent) override;
    std::unique_ptr<BaseVostrelAnalyticLog> Copy() const override;

private:
    std::optional<LogParameters> logs_;
    std::string name_;
};

/// An event for the attribution service alone, which needs no queue.
class BaseVostrelAnalyticLogAppflyer {
public:
    virtual ~BaseVostrelAnalyticLogAppflyer() = default;

    virtual AttributionValues GetParameters() const = 0;
    virtual std::string EventName() const = 0;

    void Post() const;
};

}  // namespace Vostrel
