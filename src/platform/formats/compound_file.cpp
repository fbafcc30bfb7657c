#include "platform/formats/compound_file.h"

#include "base/runtime_error.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>

#include <memory>

namespace dolvex {

QByteArray compoundFile(const char* streamName, std::span<const std::string> parts)
{
    using Output = std::unique_ptr<GsfOutput, decltype(&g_object_unref)>;
    const Output memory(gsf_output_memory_new(), g_object_unref);
    const Output file(GSF_OUTPUT(gsf_outfile_msole_new(memory.get())), g_object_unref);
    const Output stream(gsf_outfile_new_child(GSF_OUTFILE(file.get()), streamName, FALSE), g_object_unref);

    const bool written = std::ranges::all_of(parts, [&stream](const std::string& part) {
        return gsf_output_write(stream.get(), part.size(), reinterpret_cast<const guint8*>(part.data()));
    });
    if (!written || !gsf_output_close(stream.get()) || !gsf_output_close(file.get()))
        throw RuntimeError(ErrorNumber::FileAccessFailed,
                           "La tabla es demasiado grande para un libro de Excel.");
    return {reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()))),
            gsf_output_size(memory.get())};
}

} // namespace dolvex
