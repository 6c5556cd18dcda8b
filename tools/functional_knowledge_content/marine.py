"""Functional knowledge: marine."""

TECHNICAL = {}

PLAIN = {}
