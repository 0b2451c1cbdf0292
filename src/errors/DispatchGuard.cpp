#include "DispatchGuard.h"

#include <exception>
#include <new>

#include "ErrorReporting.h"

void ReportCurrentException() noexcept {
    try {
        try {
            throw;
        } catch (const Exception& error) {
            ReportEscapedError(error);
        } catch (const std::bad_alloc&) {
            ReportEscapedError(Exception("Out of memory"));
        } catch (const std::exception& error) {
            ReportEscapedError(Exception(error.what()));
        } catch (...) {
            ReportEscapedError(Exception("Unknown error"));
        }
    } catch (...) {
        // Reporting itself failed (no memory for the box): nothing more can be done
        // for this message, and the loop must go on.
    }
}
