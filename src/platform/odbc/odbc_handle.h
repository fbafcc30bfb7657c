#pragma once

#include "platform/odbc/remote_error.h"

namespace dolvex {

/// Owns an ODBC environment, connection or statement handle.
class OdbcHandle {
public:
    OdbcHandle(short type, const OdbcHandle* parent);
    ~OdbcHandle();
    Q_DISABLE_COPY_MOVE(OdbcHandle)

    void* get() const { return m_handle; }
    /// What the driver says about the last call on this handle, which failed.
    RemoteError lastError() const;

private:
    short m_type;
    void* m_handle = nullptr;
};

} // namespace dolvex
