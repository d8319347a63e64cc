#pragma once

// Namespace URIs that exempi does not name as constants.
inline constexpr char kXMPNamespaceIptcExt[] = "http://iptc.org/std/Iptc4xmpExt/2008-02-29/";
inline constexpr char kXMPNamespacePlus[] = "http://ns.useplus.org/ldf/xmp/1.0/";
inline constexpr char kXMPNamespaceXmpMM[] = "http://ns.adobe.com/xap/1.0/mm/";
inline constexpr char kXMPNamespaceStEvt[] = "http://ns.adobe.com/xap/1.0/sType/ResourceEvent#";
inline constexpr char kXMPNamespacePhotoMechanic[] = "http://ns.camerabits.com/photomechanic/1.0/";
// Tagwell's own namespace, holding the preset's name.
inline constexpr char kXMPNamespaceVexaIptc[] = "http://ns.vexa.example/iptc/1.0/";
