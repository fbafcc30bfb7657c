#include "platform/formats/table_writer.h"

namespace dolvex {
namespace {

class TextWriter final : public TableWriter {
public:
    explicit TextWriter(const Layout& layout)
        : TableWriter(layout, layout.fields().size())
    {}

    QByteArray finish() override { return QByteArray::fromStdString(m_text); }

private:
    void addCell(size_t column, Cell cell) override
    {
        if (column > 0)
            m_text += ',';
        if (!cell)
            return;
        const FieldType type = fields()[column].type;
        if (type == FieldType::Character || type == FieldType::Memo || type == FieldType::Binary)
            addQuoted(*cell);
        else
            m_text += *cell;
    }

    void addQuoted(std::string_view text)
    {
        m_text += '"';
        for (const char byte : text) {
            if (byte == '"')
                m_text += '"';
            m_text += byte;
        }
        m_text += '"';
    }

    void endRow() override { m_text += "\r\n"; }

    std::string m_text;
};

} // namespace

std::unique_ptr<TableWriter> textWriter(const Layout& layout)
{
    return std::make_unique<TextWriter>(layout);
}

} // namespace dolvex
