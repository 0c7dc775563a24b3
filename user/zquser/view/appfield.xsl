<?xml version="1.0"?>
<!-- The page of the application-list field: the applications sorted by
     label, each with its entry points as links that call the page's
     zqInvokeForm or zqInvokeEntryPoint, and the user's style sheet. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="html"/>
<xsl:key name="labels" match="application" use="@label"/>
<xsl:template match="/">
<html>
<head>
<xsl:for-each select="appFieldContent/stylesheet">
<link rel="stylesheet" type="text/css" href="{@name}"/>
</xsl:for-each>
</head>
<body>
<table class="HomeListAppTable">
<xsl:for-each select="appFieldContent/emptyContent">
<tr><td class="HomeListEPTStyle"><xsl:value-of select="@message"/></td></tr>
</xsl:for-each>
<xsl:for-each select="appFieldContent/applications/application">
<xsl:sort select="@label"/>
<tr><td title="{@label}">
<xsl:attribute name="class"><xsl:choose><xsl:when test="position() = 1">HomeListAppFirstStyle</xsl:when><xsl:otherwise>HomeListAppStyle</xsl:otherwise></xsl:choose></xsl:attribute>
<xsl:value-of select="@label"/>
<xsl:if test="@label != '' and count(key('labels', @label)) &gt; 1"> [<xsl:value-of select="@server"/>]</xsl:if>
</td></tr>
<xsl:for-each select="*">
<tr><td class="HomeListEPTStyle" title="{@label}">
<a href="javascript:">
<xsl:attribute name="onclick"><xsl:choose><xsl:when test="name() = 'formCommand'">zqInvokeForm('<xsl:value-of select="../@serverEncoded"/>', '<xsl:value-of select="@nameEncoded"/>', '<xsl:value-of select="@mode"/>')</xsl:when><xsl:otherwise>zqInvokeEntryPoint('<xsl:value-of select="../@serverEncoded"/>', '<xsl:value-of select="@nameEncoded"/>')</xsl:otherwise></xsl:choose></xsl:attribute>
<xsl:choose><xsl:when test="@label != ''"><xsl:value-of select="@label"/></xsl:when><xsl:otherwise><xsl:value-of select="@name"/></xsl:otherwise></xsl:choose>
</a>
</td></tr>
</xsl:for-each>
</xsl:for-each>
</table>
</body>
</html>
</xsl:template>
</xsl:stylesheet>
