object A: T
  Caption = #1114112
end
