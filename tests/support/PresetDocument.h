#pragma once

#include <QByteArray>
#include <QString>

// A small preset with a headline, in attribute form.
inline QByteArray PresetDocument(const QString& headline)
{
    return "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
           "<rdf:Description rdf:about=\"\" xmlns:photoshop=\"http://ns.adobe.com/photoshop/1.0/\" "
           "photoshop:Headline=\"" +
           headline.toUtf8() + "\"/></rdf:RDF></x:xmpmeta>";
}
